// Puzzles that hide the answer in a code and show the key: the keyboard layout, the shifted
// alphabets, the turning grille, the phone keypad, Morse code and the number password.

#include "Puzzles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

// The same keys on the Latin and on the Russian layout.
const QString kLatinKeys = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,.");
const QString kRussianKeys = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбю");

struct MorseLetter
{
    char letter;
    const char* code;
};

constexpr std::array<MorseLetter, 26> kMorse = {{
    {'A', ".-"},   {'B', "-..."}, {'C', "-.-."}, {'D', "-.."},  {'E', "."},    {'F', "..-."},
    {'G', "--."},  {'H', "...."}, {'I', ".."},   {'J', ".---"}, {'K', "-.-"},  {'L', ".-.."},
    {'M', "--"},   {'N', "-."},   {'O', "---"},  {'P', ".--."}, {'Q', "--.-"}, {'R', ".-."},
    {'S', "..."},  {'T', "-"},    {'U', "..-"},  {'V', "...-"}, {'W', ".--"},  {'X', "-..-"},
    {'Y', "-.--"}, {'Z', "--.."},
}};

QString morseOf(QChar letter)
{
    for (const MorseLetter& entry : kMorse) {
        if (letter.toUpper() == QLatin1Char(entry.letter)) {
            return QLatin1String(entry.code);
        }
    }
    throw ContentError(QStringLiteral("\"%1\" has no Morse code").arg(letter));
}

struct MorseLook
{
    qreal dot;
    qreal dash;
    qreal thickness;
    qreal gap;
};

qreal morseWidth(const QString& code, const MorseLook& look)
{
    qreal width = -look.gap;
    for (QChar signal : code) {
        width += (signal == u'.' ? look.dot : look.dash) + look.gap;
    }
    return width;
}

// Draws the dots and dashes of one letter from the left middle point.
void drawMorseLetter(QPainter& painter, QPointF at, const QString& code, const MorseLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    for (QChar signal : code) {
        if (signal == u'.') {
            painter.drawEllipse(QRectF(at.x(), at.y() - look.dot / 2, look.dot, look.dot));
            at.rx() += look.dot + look.gap;
        } else {
            painter.drawRoundedRect(
                QRectF(at.x(), at.y() - look.thickness / 2, look.dash, look.thickness),
                look.thickness / 2, look.thickness / 2);
            at.rx() += look.dash + look.gap;
        }
    }
}

} // namespace

void drawKeyboard(const PuzzleArea& area)
{
    QString typed;
    for (QChar letter : area.answer) {
        const auto key = kLatinKeys.indexOf(letter);
        if (key < 0) {
            throw ContentError(QStringLiteral("\"%1\" is not on the Latin keys").arg(letter));
        }
        typed += kRussianKeys[key];
    }

    const int top = drawIntro(area, 19) - 4;
    const QFont font = fontOf(Face::MonoBold, 36);
    const QString clue = textOf(area.puzzle, QStringLiteral("clue"));
    const QFont clueFont = fontOf(Face::Sans, 18);
    const int tileWidth = QFontMetrics(font).horizontalAdvance(typed) + 40;
    const int clueWidth = QFontMetrics(clueFont).horizontalAdvance(clue);
    const int height = std::min(60, area.box.bottom() - top);
    const int left = area.box.center().x() - (tileWidth + 24 + clueWidth) / 2;
    area.canvas.drawTile(QRectF(left, top, tileWidth, height), typed, font, palette::highlight,
                         palette::ink, 8);
    area.canvas.drawText(QRect(left + tileWidth + 24, top, clueWidth + 2, height), clue, clueFont,
                         palette::muted, Qt::AlignLeft | Qt::AlignVCenter);
}

namespace {

// Moves each letter forward in the alphabet, after its last letter on from its first, by the
// shift for the letter's place in its word (counted from 1); keeps the case and every other
// character.
QString shifted(const QString& text, const QString& alphabet, const std::function<int(int)>& shift)
{
    QString coded;
    int place = 0;
    for (QChar c : text) {
        if (!c.isLetter()) {
            place = 0;
            coded += c;
            continue;
        }
        const auto index = alphabet.indexOf(c.toUpper());
        if (index < 0) {
            throw ContentError(QStringLiteral("\"%1\" is not in the alphabet").arg(c));
        }
        const QChar letter = alphabet[(index + shift(++place)) % alphabet.size()];
        coded += c.isUpper() ? letter : letter.toLower();
    }
    return coded;
}

// The alphabet in a row of cells from the top, each letter's number under it when asked for;
// returns the y below the row.
int drawAlphabet(const PuzzleArea& area, int top, const QString& alphabet, bool numbered)
{
    QPainter& painter = area.canvas.painter();
    const auto size = static_cast<int>(alphabet.size());
    const int cell = std::min(26, area.box.width() / size);
    const int height = numbered ? 36 : 32;
    const int left = area.box.center().x() - cell * size / 2;
    const QFont letters = fontOf(Face::SansBold, 15);
    const QFont numbers = fontOf(Face::Sans, 10);
    for (int i = 0; i < size; ++i) {
        const QRect box(left + i * cell, top, cell, height);
        painter.setPen(QPen(palette::line, 1));
        painter.setBrush(palette::blank);
        painter.drawRect(box);
        area.canvas.drawText(numbered ? box.adjusted(0, 1, 0, -13) : box, alphabet[i], letters,
                             palette::ink, Qt::AlignCenter);
        if (numbered) {
            area.canvas.drawText(box.adjusted(0, height - 14, 0, 0), QString::number(i + 1),
                                 numbers, palette::muted, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    return top + height;
}

// The coded message on a yellow band filling the box.
void drawMessage(const PuzzleArea& area, const QRect& band, const QString& message)
{
    QPainter& painter = area.canvas.painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::highlight);
    painter.drawRoundedRect(band, 10, 10);
    area.canvas.drawFittedText(band.adjusted(10, 4, -10, -4), message, Face::MonoBold, 36,
                               palette::ink, Qt::AlignCenter);
}

} // namespace

void drawCaesar(const PuzzleArea& area)
{
    const QString alphabet = textOf(area.puzzle, QStringLiteral("alphabet"));
    const int shift = numberOf(area.puzzle, QStringLiteral("shift"));
    const QString cipher = shifted(area.answer, alphabet, [shift](int) { return shift; });

    // The alphabet alone: finding the shift is the puzzle, so no cipher row gives it away.
    const int top = drawAlphabet(area, drawIntro(area, 18) + 4, alphabet, false) + 20;
    drawMessage(area, QRect(area.box.left(), top, area.box.width(), area.box.bottom() - top),
                cipher);
}

void drawStepCipher(const PuzzleArea& area)
{
    // Each letter moves on by its place in its word. The rule is not told but shown by the
    // example, whose second word shows the count starting again in every word.
    const QString alphabet = textOf(area.puzzle, QStringLiteral("alphabet"));
    const auto byPlace = [](int place) { return place; };
    const QString example = textOf(area.puzzle, QStringLiteral("example"));
    if (example.split(u' ', Qt::SkipEmptyParts).size() < 2) {
        throw ContentError(QStringLiteral("the example needs two words to show the rule"));
    }

    int top = drawAlphabet(area, drawIntro(area, 16) - 6, alphabet, true) + 6;
    const QFont exampleFont = fontOf(Face::MonoBold, 19);
    const int exampleHeight = QFontMetrics(exampleFont).height();
    area.canvas.drawText(QRect(area.box.left(), top, area.box.width(), exampleHeight),
                         example + QStringLiteral("  →  ") + shifted(example, alphabet, byPlace),
                         exampleFont, area.accent, Qt::AlignCenter);
    top += exampleHeight + 8;
    drawMessage(area, QRect(area.box.left(), top, area.box.width(), area.box.bottom() - top),
                shifted(area.answer.toUpper(), alphabet, byPlace));
}

void drawGrille(const PuzzleArea& area)
{
    // A turning grille: its holes, read row by row in each of four quarter turns, spell the
    // word; every other cell of the square holds a filler letter.
    const int size = numberOf(area.puzzle, QStringLiteral("size"));
    QList<QPoint> holes;
    for (const QJsonValue& value : area.puzzle.value(QStringLiteral("holes")).toArray()) {
        const QJsonArray at = value.toArray();
        holes.append(QPoint(at.at(1).toInt(), at.at(0).toInt()));
    }
    const QString word = area.answer.toUpper();
    if (holes.isEmpty() || word.size() != 4 * holes.size()) {
        throw ContentError(QStringLiteral("the grille needs a hole for every fourth letter"));
    }
    QString square(size * size, QChar());
    qsizetype next = 0;
    for (int turn = 0; turn < 4; ++turn) {
        std::sort(holes.begin(), holes.end(), [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        for (const QPoint& hole : holes) {
            if (hole.x() < 0 || hole.y() < 0 || hole.x() >= size || hole.y() >= size) {
                throw ContentError(QStringLiteral("a hole is off the grille"));
            }
            QChar& cell = square[hole.y() * size + hole.x()];
            if (!cell.isNull()) {
                throw ContentError(
                    QStringLiteral("two holes open the same cell after %1 quarter turns")
                        .arg(turn));
            }
            cell = word[next++];
        }
        // A quarter turn clockwise takes row r, column c to row c, column size - 1 - r.
        for (QPoint& hole : holes) {
            hole = QPoint(size - 1 - hole.y(), hole.x());
        }
    }
    const QString fill = textOf(area.puzzle, QStringLiteral("fill"));
    if (fill.size() != square.count(QChar())) {
        throw ContentError(QStringLiteral("\"fill\" needs one letter for each cell no hole opens"));
    }
    for (qsizetype i = 0, f = 0; i < square.size(); ++i) {
        if (square[i].isNull()) {
            square[i] = fill[f++];
        }
    }

    QPainter& painter = area.canvas.painter();
    const int side = std::min(38, (area.box.height() - 8) / size);
    const int grid = side * size;
    const int top = area.box.center().y() - grid / 2;
    const QRect letters(area.box.left() + 10, top, grid, grid);
    const QRect grille(letters.right() + 60, top, grid, grid);
    const QFont font = fontOf(Face::SansBold, side / 2);
    for (int i = 0; i < size * size; ++i) {
        const QRect cell(i % size * side, i / size * side, side, side);
        area.canvas.drawTile(cell.translated(letters.topLeft()), square[i], font, palette::blank,
                             palette::ink, 0);
        painter.setPen(QPen(palette::ink, 1));
        painter.setBrush(QColor(0x3b, 0x44, 0x55));
        painter.drawRect(cell.translated(grille.topLeft()));
    }
    for (const QPoint& hole : holes) {
        painter.setPen(QPen(palette::ink, 1));
        painter.setBrush(palette::blank);
        painter.drawRect(
            QRect(grille.left() + hole.x() * side, grille.top() + hole.y() * side, side, side)
                .adjusted(4, 4, -4, -4));
    }
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(letters);
    // The quarter turn's direction, as an arrow round the grille's top right corner.
    painter.setPen(QPen(area.accent, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc(grille.right() - 14, grille.top() - 14, 28, 28);
    painter.drawArc(arc, 180 * 16, -270 * 16);
    const QPointF tip(arc.center().x() - 2, arc.bottom());
    painter.setBrush(area.accent);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(
        QPolygonF({tip + QPointF(-7, 0), tip + QPointF(2, -6), tip + QPointF(2, 6)}));

    const int textLeft = grille.right() + 30;
    area.canvas.drawFittedText(
        QRect(textLeft, area.box.top(), area.box.right() - textLeft, area.box.height()),
        textOf(area.puzzle, QStringLiteral("text")), Face::Sans, 18, palette::ink,
        Qt::AlignLeft | Qt::AlignVCenter);
}

namespace {

const QStringList kKeyOrder = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};

// The keys pressed to dial the word, one per letter.
QString keysOf(const QString& word, const QJsonObject& keys)
{
    QString digits;
    for (QChar letter : word) {
        const auto key = std::find_if(kKeyOrder.begin(), kKeyOrder.end(), [&](const QString& k) {
            return keys.value(k).toString().contains(letter.toUpper());
        });
        if (key == kKeyOrder.end()) {
            throw ContentError(QStringLiteral("no key carries \"%1\"").arg(letter));
        }
        digits += *key;
    }
    return digits;
}

// The twelve keys with their letters, as tall as the room allows, centred on the x.
void drawKeypad(const PuzzleArea& area, const QJsonObject& keys, int centreX, int top, int height)
{
    QPainter& painter = area.canvas.painter();
    const int gap = 8;
    const int keyHeight = std::min(64, (height - 24 - 3 * gap) / 4);
    const int keyWidth = keyHeight * 3 / 2;
    const QRect body(centreX - (3 * keyWidth + 2 * gap) / 2 - 12, top, 3 * keyWidth + 2 * gap + 24,
                     4 * keyHeight + 3 * gap + 24);
    painter.setPen(QPen(palette::ink, 3));
    painter.setBrush(QColor(0x3b, 0x44, 0x55));
    painter.drawRoundedRect(body, 16, 16);
    const QFont digitFont = fontOf(Face::SansBold, keyHeight * 2 / 5);
    const QFont letterFont = fontOf(Face::SansBold, std::max(12, keyHeight / 4));
    for (int i = 0; i < 12; ++i) {
        const QRect key(body.left() + 12 + (i % 3) * (keyWidth + gap),
                        body.top() + 12 + (i / 3) * (keyHeight + gap), keyWidth, keyHeight);
        painter.setPen(QPen(palette::ink, 1.5));
        painter.setBrush(palette::blank);
        painter.drawRoundedRect(key, 8, 8);
        const QString letters = keys.value(kKeyOrder[i]).toString();
        const QRect digitBox = letters.isEmpty() ? key : key.adjusted(0, 2, 0, -keyHeight * 2 / 5);
        area.canvas.drawText(digitBox, kKeyOrder[i], digitFont, palette::ink, Qt::AlignCenter);
        area.canvas.drawText(key.adjusted(0, keyHeight * 3 / 5 - 2, 0, 0), letters, letterFont,
                             area.accent, Qt::AlignHCenter | Qt::AlignTop);
    }
}

} // namespace

void drawPhoneKeypad(const PuzzleArea& area)
{
    const QJsonObject keys = area.puzzle.value(QStringLiteral("keys")).toObject();
    expectSolution(keysOf(textOf(area.puzzle, QStringLiteral("word")), keys), area.answer);

    int top = area.box.top();
    top +=
        area.canvas.drawText(area.box, textsOf(area.puzzle, QStringLiteral("riddle")).join(u'\n'),
                             fontOf(Face::SerifBold, 24), area.accent, Qt::AlignHCenter) +
        8;
    top += area.canvas.drawText(area.box.adjusted(0, top - area.box.top(), 0, 0),
                                textOf(area.puzzle, QStringLiteral("text")), fontOf(Face::Sans, 17),
                                palette::ink, Qt::AlignHCenter) +
           12;
    drawKeypad(area, keys, area.box.center().x(), top, area.box.bottom() - top);
}

void drawMorse(const PuzzleArea& area)
{
    QPainter& painter = area.canvas.painter();
    int top = drawIntro(area, 18);

    const QStringList words = area.answer.split(u' ');
    const auto wordWidth = [](const QString& word, const MorseLook& look, qreal letterGap) {
        qreal width = -letterGap;
        for (QChar letter : word) {
            width += morseWidth(morseOf(letter), look) + letterGap;
        }
        return width;
    };
    // As large as the longest word allows.
    MorseLook big{14, 40, 12, 9};
    qreal letterGap = 34;
    qreal widest = 0;
    for (const QString& word : words) {
        widest = std::max(widest, wordWidth(word, big, letterGap));
    }
    if (widest > area.box.width()) {
        const qreal scale = area.box.width() / widest;
        big = {big.dot * scale, big.dash * scale, big.thickness * scale, big.gap * scale};
        letterGap *= scale;
    }
    for (const QString& word : words) {
        qreal x = area.box.center().x() - wordWidth(word, big, letterGap) / 2;
        for (QChar letter : word) {
            const QString code = morseOf(letter);
            drawMorseLetter(painter, QPointF(x, top + 16), code, big);
            x += morseWidth(code, big) + letterGap;
        }
        top += 34;
    }
    top += 8;

    const MorseLook small{7, 20, 6, 5};
    const int columns = 6;
    const int columnWidth = area.box.width() / columns;
    const int rows = (static_cast<int>(kMorse.size()) + columns - 1) / columns;
    const int rowHeight = std::min(28, (area.box.bottom() - top) / rows);
    painter.setPen(QPen(palette::line, 1));
    painter.setBrush(tint(area.accent, 0.1));
    painter.drawRoundedRect(QRect(area.box.left(), top, area.box.width(), rows * rowHeight + 6), 8,
                            8);
    const QFont font = fontOf(Face::SansBold, 17);
    for (std::size_t i = 0; i < kMorse.size(); ++i) {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        const QRect cell(area.box.left() + column * columnWidth + 10, top + 3 + row * rowHeight,
                         columnWidth - 10, rowHeight);
        area.canvas.drawText(cell, QString(QLatin1Char(kMorse[i].letter)), font, palette::ink,
                             Qt::AlignLeft | Qt::AlignVCenter);
        drawMorseLetter(painter, QPointF(cell.left() + 24, cell.center().y() + 1),
                        QLatin1String(kMorse[i].code), small);
    }
}

void drawPassword(const PuzzleArea& area)
{
    const QString alphabet = textOf(area.puzzle, QStringLiteral("alphabet"));
    const auto split = std::find_if(area.answer.begin(), area.answer.end(),
                                    [](QChar c) { return !c.isLetter(); }) -
                       area.answer.begin();
    const QString word = area.answer.left(split);
    const QString number = area.answer.mid(split);
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    if (word.isEmpty() || !isNumber) {
        throw ContentError(QStringLiteral("a password is a word followed by a number"));
    }
    // Every letter takes as many binary digits as the alphabet's last number needs, and each
    // letter's digits and the number's stand apart as groups: the word and the number can be
    // split one way only.
    const auto size = static_cast<int>(alphabet.size());
    const int letterBits = static_cast<int>(QString::number(size, 2).size());
    QStringList groups;
    for (QChar letter : word) {
        groups.append(QStringLiteral("%1").arg(alphabetNumber(alphabet, letter), letterBits, 2,
                                               QLatin1Char('0')));
    }
    groups.append(QString::number(value, 2));

    // Two rows of groups, broken where the rows come out nearest in length.
    const auto digitsIn = [&groups](qsizetype from, qsizetype to) {
        qsizetype digits = 0;
        for (qsizetype i = from; i < to; ++i) {
            digits += groups[i].size();
        }
        return static_cast<int>(digits);
    };
    const auto longerRow = [&](qsizetype at) {
        return std::max(digitsIn(0, at), digitsIn(at, groups.size()));
    };
    qsizetype rowBreak = 1;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (longerRow(i) < longerRow(rowBreak)) {
            rowBreak = i;
        }
    }
    const int gap = 2;
    const int groupGap = 16;
    const int widest = longerRow(rowBreak);
    const int groupsInRow = static_cast<int>(std::max(rowBreak, groups.size() - rowBreak));
    const int cell = std::min(30, (area.box.width() - (groupsInRow - 1) * groupGap) / widest - gap);
    const QFont bitFont = fontOf(Face::MonoBold, cell);
    int top = drawIntro(area, 19);
    for (const auto& [from, to] :
         {std::pair(qsizetype(0), rowBreak), std::pair(rowBreak, groups.size())}) {
        const int width =
            digitsIn(from, to) * (cell + gap) - gap + static_cast<int>(to - from - 1) * groupGap;
        int x = area.box.center().x() - width / 2;
        for (qsizetype g = from; g < to; ++g) {
            for (QChar bit : groups[g]) {
                area.canvas.drawTile(QRectF(x, top, cell, cell * 3 / 2), bit, bitFont,
                                     palette::highlight, palette::ink, 3);
                x += cell + gap;
            }
            x += groupGap - gap;
        }
        top += cell * 3 / 2 + 8;
    }
    top += 6;
    top += area.canvas.drawText(area.box.adjusted(0, top - area.box.top(), 0, 0),
                                textOf(area.puzzle, QStringLiteral("hint")),
                                fontOf(Face::SansBold, 18), area.accent, Qt::AlignHCenter) +
           10;

    const int perRow = (size + 1) / 2;
    const int width = std::min(40, area.box.width() / perRow);
    const int height = std::min(44, (area.box.bottom() - top) / 2);
    const QFont letterFont = fontOf(Face::SansBold, 16);
    const QFont numberFont = fontOf(Face::Sans, 13);
    QPainter& painter = area.canvas.painter();
    for (int i = 0; i < size; ++i) {
        const int row = i / perRow;
        const int inRow = row == 0 ? perRow : size - perRow;
        const int left = area.box.center().x() - inRow * width / 2;
        const QRect box(left + (i % perRow) * width, top + row * height, width, height);
        painter.setPen(QPen(palette::line, 1));
        painter.setBrush(tint(area.accent, 0.1));
        painter.drawRect(box);
        area.canvas.drawText(box.adjusted(0, 2, 0, -height / 2 + 2), alphabet[i], letterFont,
                             palette::ink, Qt::AlignCenter);
        area.canvas.drawText(box.adjusted(0, height / 2 + 2, 0, 0), QString::number(i + 1),
                             numberFont, palette::muted, Qt::AlignHCenter | Qt::AlignTop);
    }
}
