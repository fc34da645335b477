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

QRect PictureBox::pictureRect() const
{
    QSize size = picture_.size();
    if (placement_ == Placement::TopLeft) {
        return {QPoint(0, 0), size};
    }
    if (size.width() > width() || size.height() > height()) {
        size.scale(this->size(), Qt::KeepAspectRatio);
    }
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), picture_);
}

} // namespace zeltir
