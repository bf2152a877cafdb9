// Proof that the Windows toolchain works end to end: GoogleTest and GoogleMock, libjpeg-turbo's
// decompression API with a longjmp error manager, C++ exceptions and threads, all linked
// statically and run under Wine. "--crash" makes Crash.WhenAsked crash on purpose, so the
// caller can see that a crash ends the program with a non-zero exit code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <jpeglib.h>

#include "Pattern8x8Jpeg.h"

namespace {

bool crashRequested = false;

struct DecodedPicture {
  int width = 0;
  int height = 0;
  int components = 0;
  std::vector<unsigned char> pixels;  // rows of RGB
  long warnings = 0;
  std::string error;  // libjpeg's message when decoding stopped
};

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpOut(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void ignoreOutput(j_common_ptr) {}

// Writes into `out`, which lives outside this frame: locals changed after setjmp would be
// indeterminate after the longjmp.
void decodeInto(std::span<const unsigned char> data, DecodedPicture& out) {
  jpeg_decompress_struct info{};
  JpegErrorManager manager{};
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = jumpOut;
  manager.base.output_message = ignoreOutput;  // warnings are still counted
  if (setjmp(manager.jump)) {
    out.error = manager.message;
    out.warnings = manager.base.num_warnings;
    jpeg_destroy_decompress(&info);
    return;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.components = info.output_components;
  const size_t stride = static_cast<size_t>(out.width) * static_cast<size_t>(out.components);
  out.pixels.resize(stride * static_cast<size_t>(out.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  out.warnings = manager.base.num_warnings;
  jpeg_destroy_decompress(&info);
}

DecodedPicture decode(std::span<const unsigned char> data) {
  DecodedPicture out;
  decodeInto(data, out);
  return out;
}

struct Rgb {
  int r, g, b;
};

Rgb pixelAt(const DecodedPicture& picture, int x, int y) {
  const auto* p = picture.pixels.data() + (static_cast<size_t>(y) * picture.width + x) * 3;
  return {p[0], p[1], p[2]};
}

bool near(const Rgb& got, const Rgb& want) {
  constexpr int tolerance = 16;  // JPEG is lossy; the colours are far apart
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

TEST(Jpeg, DecodesTheEmbeddedPicture) {
  const DecodedPicture picture = decode(kPattern8x8Jpeg);
  ASSERT_EQ(picture.error, "");
  EXPECT_EQ(picture.warnings, 0);
  ASSERT_EQ(picture.width, 8);
  ASSERT_EQ(picture.height, 8);
  ASSERT_EQ(picture.components, 3);
  // Left half red, right half blue.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Rgb want = x < 4 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
      const Rgb got = pixelAt(picture, x, y);
      EXPECT_TRUE(near(got, want)) << "pixel " << x << "," << y << " is " << got.r << ","
                                   << got.g << "," << got.b;
    }
  }
}

TEST(Jpeg, TruncatedPictureIsOnlyAWarning) {
  // Without its end marker libjpeg pads the data and warns; callers must check the count.
  const std::span<const unsigned char> all(kPattern8x8Jpeg);
  const DecodedPicture picture = decode(all.first(all.size() - 2));
  EXPECT_EQ(picture.error, "");
  EXPECT_GT(picture.warnings, 0);
}

TEST(Jpeg, CorruptDataStopsThroughTheErrorManager) {
  // The longjmp out of libjpeg must work in a Windows program (SEH unwinding of the frames).
  const unsigned char notAJpeg[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
  const DecodedPicture picture = decode(notAJpeg);
  EXPECT_THAT(picture.error, testing::HasSubstr("Not a JPEG file"));
  EXPECT_EQ(picture.width, 0);
}

TEST(Runtime, ExceptionsCrossFrames) {
  auto thrower = [](int n) {
    if (n > 2) throw std::runtime_error("deep " + std::to_string(n));
    return n;
  };
  EXPECT_EQ(thrower(1), 1);
  try {
    thrower(3);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "deep 3");
  }
}

TEST(Runtime, ThreadsShareAMutex) {
  std::mutex mutex;
  std::vector<int> seen;
  std::atomic<int> started{0};
  {
    std::vector<std::jthread> workers;
    for (int t = 0; t < 4; ++t) {
      workers.emplace_back([&, t] {
        ++started;
        for (int i = 0; i < 100; ++i) {
          const std::lock_guard lock(mutex);
          seen.push_back(t * 100 + i);
        }
      });
    }
  }
  EXPECT_EQ(started.load(), 4);
  ASSERT_EQ(seen.size(), 400u);
  std::ranges::sort(seen);
  for (int i = 0; i < 400; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

class Source {
 public:
  virtual ~Source() = default;
  virtual std::string read(int line) = 0;
};

class MockSource : public Source {
 public:
  MOCK_METHOD(std::string, read, (int line), (override));
};

TEST(Mock, ExpectationsAreChecked) {
  MockSource source;
  EXPECT_CALL(source, read(2)).WillOnce(testing::Return("BMX"));
  Source& plain = source;
  EXPECT_EQ(plain.read(2), "BMX");
}

TEST(Crash, WhenAsked) {
  if (!crashRequested) GTEST_SKIP() << "crashes only with --crash";
  std::puts("crashing on purpose");
  std::fflush(stdout);
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  FAIL() << "still alive after writing through a null pointer";
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--crash") {
      crashRequested = true;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
