#include "PictureBox.h"

#include "Geometry.h"
#include "JpegDecoder.h"
#include "OwnContent.h"
#include "PngDecoder.h"

#include <QPainter>
#include <QResource>
#include <QThread>
#include <future>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace zeltir {
namespace {

std::map<QString, std::future<QImage>>& picturesAhead()
{
    static std::map<QString, std::future<QImage>> ahead;
    return ahead;
}

// The contest's pictures come from the content the program carries, the icon from its resources;
// both are read in place.
QByteArray pictureBytes(const QString& name)
{
    const std::string_view content = ownPicture(name.toStdString());
    if (!content.empty()) {
        return QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
    }
    return QResource(QStringLiteral(":/pictures/") + name).uncompressedData();
}

QImage decodePicture(const QString& name)
{
    const QByteArray data = pictureBytes(name);
    if (name.endsWith(QStringLiteral(".bmp"))) {
        return QImage::fromData(data, "BMP");
    }
    return name.endsWith(QStringLiteral(".png")) ? decodePng(data) : decodeJpeg(data);
}

constexpr int kBackgroundNice = 10;

// On what processor time the start-up leaves over, as the picture is wanted only at the first
// paint. A lower priority still gets its share of a busy machine.
QImage decodeInBackground(const QString& name)
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
    return decodePicture(name);
}

} // namespace

QImage loadPicture(const QString& name)
{
    auto& ahead = picturesAhead();
    const auto decoding = ahead.find(name);
    if (decoding == ahead.end()) {
        return decodePicture(name);
    }
    QImage picture = decoding->second.get();
    ahead.erase(decoding);
    return picture;
}

void decodePictureAhead(const QString& name)
{
    // Qt takes the first thread that asks for its thread data as the program's main thread: that
    // must be this one, not the decoder's.
    QThread::currentThread();
    auto& ahead = picturesAhead();
    if (!ahead.contains(name)) {
        ahead.emplace(name, std::async(std::launch::async, decodeInBackground, name));
    }
}

PictureBox::PictureBox(QImage picture, Placement placement, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), placement_(placement)
{
}

PictureBox::PictureBox(QString pictureName, Placement placement, QWidget* parent)
    : QWidget(parent), pictureName_(std::move(pictureName)), placement_(placement)
{
}

QImage PictureBox::picture() const
{
    return picture_.isNull() && !pictureName_.isEmpty() ? loadPicture(pictureName_) : picture_;
}

QRect PictureBox::pictureRect() const
{
    return placed(picture().size());
}

QRect PictureBox::placed(QSize size) const
{
    const windowset::Box place = windowset::placePicture({0, 0, width(), height()},
                                                         {size.width(), size.height()}, placement_);
    return {place.left, place.top, place.width, place.height};
}

void PictureBox::showEvent(QShowEvent* event)
{
    // Shown before its window is mapped, so the picture is there for the first paint.
    if (picture_.isNull()) {
        picture_ = picture();
    }
    QWidget::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event)
{
    if (!pictureName_.isEmpty()) {
        picture_ = QImage();
    }
    QWidget::hideEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed(picture_.size()), picture_);
}

} // namespace zeltir
