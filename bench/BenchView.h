// The window as the benchmarks' editing model sees it: the record controls hold what the last fill
// put there, and nothing is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/EditingModel.h"

class BenchView : public IEditingView {
public:
    void ListRecordNames(const std::vector<std::string>&) override {}
    void SelectRecordName(int) override {}
    void FillRecordControls(TRecordKind, const TRecordControlValues& values) override { controls = values; }
    TRecordControlValues ReadRecordControls(TRecordKind) const override { return controls; }
    void HistoryChanged() override {}
    void DifferencesChanged(const std::optional<std::vector<int>>&) override {}
    TRecordControlValues controls;
};
