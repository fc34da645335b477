#include "PictureBox.h"

#include "JpegDecoder.h"

#include <QFile>
#include <QPainter>

namespace zeltir {

QImage loadPicture(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (!name.endsWith(QStringLiteral(".jpg"))) {
        return QImage(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return decodeJpeg(file.readAll());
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
    if (placement_ == Placement::TopLeft) {
        return {QPoint(0, 0), size};
    }
    if (size.width() > width() || size.height() > height()) {
        size.scale(this->size(), Qt::KeepAspectRatio);
    }
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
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
