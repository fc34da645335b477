#pragma once

#include <QImage>
#include <QWidget>

namespace zeltir {

// The pictures the program carries, by file name in assets/ ("stage01.bmp", "title.jpg"). JPEG
// pictures are decoded with libjpeg-turbo, the others by Qt; a picture that cannot be read is a
// null image.
QImage loadPicture(const QString& name);

// A picture control. Centred: the picture is centred in the box, scaled down with its proportions
// kept when it is larger. TopLeft: drawn at its own size from the top-left corner, clipped.
class PictureBox : public QWidget
{
    Q_OBJECT

  public:
    enum class Placement
    {
        Centred,
        TopLeft
    };

    PictureBox(QImage picture, Placement placement, QWidget* parent);

    const QImage& picture() const { return picture_; }
    // Where the picture is drawn, in the box's coordinates.
    QRect pictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    Placement placement_;
};

} // namespace zeltir
