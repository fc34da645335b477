#include "PictureBox.h"

#include "Geometry.h"
#include "OwnContent.h"
#include "QtPicture.h"

#include <QPainter>
#include <QResource>
#include <QThread>
#include <future>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace zeltir {
namespace {

using windowset::PictureFile;

std::map<std::string_view, std::future<QImage>>& picturesAhead()
{
    static std::map<std::string_view, std::future<QImage>> ahead;
    return ahead;
}

// The contest's pictures come from the content the program carries, the icon from its resources;
// both are read in place.
QImage decodePicture(const PictureFile& file)
{
    const std::string_view content = ownPicture(file.name);
    if (!content.empty()) {
        return qtPicture(content, file.format);
    }
    const QResource resource(
        QStringLiteral(":/pictures/") +
        QString::fromUtf8(file.name.data(), static_cast<qsizetype>(file.name.size())));
    const QByteArray bytes = resource.uncompressedData();
    return qtPicture(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     file.format);
}

constexpr int kBackgroundNice = 10;

// On what processor time the start-up leaves over, as the picture is wanted only at the first
// paint. A lower priority still gets its share of a busy machine.
QImage decodeInBackground(const PictureFile& file)
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
    return decodePicture(file);
}

} // namespace

QImage loadPicture(const PictureFile& file)
{
    auto& ahead = picturesAhead();
    const auto decoding = ahead.find(file.name);
    if (decoding == ahead.end()) {
        return decodePicture(file);
    }
    QImage picture = decoding->second.get();
    ahead.erase(decoding);
    return picture;
}

void decodePictureAhead(const PictureFile& file)
{
    // Qt takes the first thread that asks for its thread data as the program's main thread: that
    // must be this one, not the decoder's.
    QThread::currentThread();
    auto& ahead = picturesAhead();
    if (!ahead.contains(file.name)) {
        ahead.emplace(file.name, std::async(std::launch::async, decodeInBackground, file));
    }
}

PictureBox::PictureBox(QImage picture, Placement placement, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), placement_(placement)
{
}

PictureBox::PictureBox(const PictureFile& file, Placement placement, QWidget* parent)
    : QWidget(parent), file_(file), placement_(placement)
{
}

QImage PictureBox::picture() const
{
    return picture_.isNull() && !file_.name.empty() ? loadPicture(file_) : picture_;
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
    if (!file_.name.empty()) {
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
