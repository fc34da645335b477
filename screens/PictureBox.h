#pragma once

#include "Pictures.h"
#include "WindowTable.h"

#include <QImage>
#include <QWidget>

namespace zeltir {

// The pictures the window table names ("stage01.bmp", "title.jpg", "icon.png"): the contest's from
// its content, the icon from its resources, decoded by the shared picture code as the table says
// they are stored (qtPicture); a picture that cannot be read is a null image.
QImage loadPicture(const windowset::PictureFile& file);
// Starts decoding one of them on a thread of its own at a lower priority, so that it is ready by
// the time its window is first shown: the next loadPicture() of it waits for that decode and
// takes its result. May be called before the QApplication exists; call it and loadPicture() from
// one thread.
void decodePictureAhead(const windowset::PictureFile& file);

// A picture control. Centred: the picture is centred in the box, scaled down with its proportions
// kept when it is larger. TopLeft: drawn at its own size from the top-left corner, clipped.
//
// A box given the name of one of the program's pictures decodes it when the box is shown and lets
// it go when the box is hidden: a window is shown once, so only the picture in view takes memory,
// and start-up decodes only the title picture.
class PictureBox : public QWidget
{
    Q_OBJECT

  public:
    using Placement = windowset::PicturePlacement;

    PictureBox(QImage picture, Placement placement, QWidget* parent);
    PictureBox(const windowset::PictureFile& file, Placement placement, QWidget* parent);

    // The picture; decoded afresh when the box is not showing it.
    QImage picture() const;
    // Where the picture is drawn, in the box's coordinates.
    QRect pictureRect() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect placed(QSize size) const;

    // Nameless when the box was given its picture, which it then keeps.
    windowset::PictureFile file_{};
    QImage picture_;
    Placement placement_;
};

} // namespace zeltir
