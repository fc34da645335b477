/*
 * Draws a stage's picture: an accent frame, the title at the top and the note at the bottom, then
 * hands the box left between them to the drawing function chosen by the puzzle's "kind". The kind
 * functions get everything through one PuzzleArea and use the shared helpers here to number
 * letters, lay out the intro text and space blocks vertically. After drawing, the text sizes used
 * are checked against the smallest the window allows. Any unknown kind or bad content throws
 * ContentError.
 */
#include "Puzzles.h"

#include "Pictures.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Pairs a puzzle's "kind" name with the function that draws that kind.
struct Kind
{
    const char* name;
    void (*draw)(const PuzzleArea&);
};

// The lookup table for the "kind" field, searched by name in order. A name matches only if it is
// spelled exactly, case included.
constexpr std::array kKinds = {
    Kind{"shapes", drawShapes},
    Kind{"sequence", drawSequence},
    Kind{"magicSquare", drawMagicSquare},
    Kind{"pyramid", drawPyramid},
    Kind{"chessboard", drawChessboard},
    Kind{"codeLock", drawCodeLock},
    Kind{"riddle", drawRiddle},
    Kind{"pairSums", drawPairSums},
    Kind{"syllables", drawSyllables},
    Kind{"wordLengths", drawWordLengths},
    Kind{"rebus", drawRebus},
    Kind{"crossword", drawCrossword},
    Kind{"letterBoard", drawLetterBoard},
    Kind{"anagram", drawAnagram},
    Kind{"keyboard", drawKeyboard},
    Kind{"caesar", drawCaesar},
    Kind{"stepCipher", drawStepCipher},
    Kind{"grille", drawGrille},
    Kind{"phoneKeypad", drawPhoneKeypad},
    Kind{"morse", drawMorse},
    Kind{"password", drawPassword},
};

const std::array kAccents = {
    QColor(0x1f, 0x6f, 0xb2), QColor(0x2e, 0x8b, 0x57), QColor(0xb8, 0x4a, 0x1a),
    QColor(0x7b, 0x3f, 0xa0), QColor(0x0f, 0x7c, 0x8c),
};

constexpr int kMargin = 20;

} // namespace

QSize stagePictureSize(int stage)
{
    // Stages are counted from 1, so stage 1 reads entry 0. at() throws std::out_of_range for a
    // stage outside the table.
    const auto& picture = zeltir::windowset::kStagePictures.at(static_cast<std::size_t>(stage - 1));
    return {picture.width, picture.height};
}

int alphabetNumber(const QString& alphabet, QChar letter)
{
    // The letter is uppercased before the search, so only the alphabet's uppercase entries can
    // match a cased letter.
    const auto index = alphabet.indexOf(letter.toUpper());
    if (index < 0) {
        throw ContentError(QStringLiteral("\"%1\" is not in the alphabet").arg(letter));
    }
    // Index 0 becomes 1. For example, in the alphabet "АБВ" the letter 'б' is found at index 1 and
    // numbered 2.
    return static_cast<int>(index) + 1;
}

int drawIntro(const PuzzleArea& area, int pixels)
{
    const QString text = textOf(area.puzzle, QStringLiteral("text"));
    // drawText's result is used as the height the text took. The returned y is that height below
    // the box's top, plus a 12 px gap before whatever comes next.
    return area.box.top() +
           area.canvas.drawText(area.box, text, fontOf(Face::Sans, pixels), palette::ink,
                                Qt::AlignHCenter | Qt::AlignTop) +
           12;
}

QList<int> spreadDown(const QRect& box, const QList<int>& heights)
{
    const int used = std::accumulate(heights.begin(), heights.end(), 0);
    const int gaps = static_cast<int>(heights.size()) + 1;
    // Splits the free height evenly into one more gap than there are blocks, so there is a gap
    // above, between and below them. For example, a 300 px box with heights {100, 50} has 150 px
    // free and 3 gaps of 50, giving tops at +50 and +200. If the blocks are taller than the box,
    // the gap is 0 and they stack from the top. The remainder of the division is left at the
    // bottom.
    const int gap = std::max(0, box.height() - used) / gaps;
    QList<int> tops;
    int top = box.top() + gap;
    for (int height : heights) {
        tops.append(top);
        top += height + gap;
    }
    return tops;
}

QImage drawStagePicture(const StageContent& stage)
{
    const QSize size = stagePictureSize(stage.number);
    // The accent cycles through the five colours by stage: stage 1 and stage 6 both get the first
    // one.
    const QColor accent = kAccents[static_cast<std::size_t>(stage.number - 1) % kAccents.size()];
    Canvas canvas(size, palette::paper);
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(accent, 4));
    painter.setBrush(Qt::NoBrush);
    // The 4 px pen is centred on the outline, so insetting the rectangle by 2 px keeps the whole
    // stroke inside the picture.
    painter.drawRect(QRectF(2, 2, size.width() - 4, size.height() - 4));

    const int width = size.width() - 2 * kMargin;
    // The title gets an 80 px tall box. top then moves down by the title's height plus 6 px, or
    // stays at 12 when there is no title.
    int top = 12;
    const QString title = stage.puzzle.value(QStringLiteral("title")).toString();
    if (!title.isEmpty()) {
        top += canvas.drawText(QRect(kMargin, top, width, 80), title, fontOf(Face::SansBold, 28),
                               accent, Qt::AlignHCenter | Qt::AlignTop) +
               6;
    }
    // The answer's form is a plain line of text: a pale band under it read as a field to type in.
    int bottom = size.height() - 12;
    // The note is drawn from the bottom up. bottom then moves above it by its height plus 10 px,
    // so the puzzle box ends over it.
    const QString note = stage.puzzle.value(QStringLiteral("note")).toString();
    if (!note.isEmpty()) {
        const QFont font = fontOf(Face::Sans, 17);
        const int height = Canvas::textHeight(width, note, font, Qt::AlignHCenter);
        canvas.drawText(QRect(kMargin, bottom - height, width, height), note, font, palette::ink,
                        Qt::AlignHCenter | Qt::AlignBottom);
        bottom -= height + 10;
    }

    const QString kind = textOf(stage.puzzle, QStringLiteral("kind"));
    // A linear search; the first entry whose name equals the kind wins.
    const auto candidate = std::find_if(kKinds.begin(), kKinds.end(), [&kind](const Kind& k) {
        return kind == QLatin1String(k.name);
    });
    if (candidate == kKinds.end()) {
        throw ContentError(QStringLiteral("unknown puzzle kind \"%1\"").arg(kind));
    }
    // The PuzzleArea holds references to the canvas, the puzzle and the answer, so it is valid
    // only for this call.
    candidate->draw(
        {canvas, stage.puzzle, stage.answer, QRect(kMargin, top, width, bottom - top), accent});
    // The check runs after the kind has drawn, so it covers that text too. A value of 0 passes, as
    // does any size at or above kSmallestText.
    if (canvas.smallestText() > 0 && canvas.smallestText() < kSmallestText) {
        throw ContentError(QStringLiteral("text of %1 px, smaller than the window's %2 px")
                               .arg(canvas.smallestText())
                               .arg(kSmallestText));
    }
    return canvas.finish();
}
