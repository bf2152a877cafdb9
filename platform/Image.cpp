/*
 * Builds the picture control's widget under its parent's widget, shows decoded JPEG bytes on it
 * and raises OnClick when the widget reports a click.
 */
#include "platform/Image.h"

#include "platform/JpegImage.h"

TImage::TImage(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), Toolkit().CreateImage(*parent->Widget(), *this)) {}

void TImage::LoadJpeg(const std::string& bytes) {
    // Decoding comes first, so a decode failure throws before the shown picture or the stored size
    // changes.
    const TDecodedImage decoded = DecodeJpeg(bytes);
    WidgetAs<IImageWidget>().SetPicture(decoded);
    pictureWidth_ = decoded.Width;
    pictureHeight_ = decoded.Height;
}

void TImage::UserClicked() { Raise(OnClick); }
