// Puzzles that hide the answer in a code and show the key: the keyboard layout, the shifted
// alphabets, the turning grille, the phone keypad, Morse code and the number password.

#include "Puzzles.h"

#include <QHash>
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
void drawMorseLetter(QPainter& painter, QPointF at, const QString& code, const MorseLook& look,
                     const QColor& colour = palette::ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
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

    // The typed letters as large plain text, the clue under them: a yellow box round them read
    // as a field to type in.
    const int top = drawIntro(area, 22);
    const QFont font = fontOf(Face::MonoBold, 96);
    const QString clue = textOf(area.puzzle, QStringLiteral("clue"));
    const QFont clueFont = fontOf(Face::Sans, 22);
    const int wordHeight = QFontMetrics(font).height();
    const int clueHeight = QFontMetrics(clueFont).height();
    const QList<int> tops =
        spreadDown(area.box.adjusted(0, top - area.box.top(), 0, 0), {wordHeight, clueHeight});
    area.canvas.drawText(QRect(area.box.left(), tops[0], area.box.width(), wordHeight), typed, font,
                         area.accent, Qt::AlignCenter);
    area.canvas.drawText(QRect(area.box.left(), tops[1], area.box.width(), clueHeight), clue,
                         clueFont, palette::muted, Qt::AlignCenter);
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

// The alphabet in two rows of cells from the top, white letters on the stage's colour (a pale
// cell read as a field), each letter's number under it when asked for; returns the y below.
// The letters are large enough that Ё's dots stand out from Е.
int drawAlphabet(const PuzzleArea& area, int top, const QString& alphabet, bool numbered)
{
    QPainter& painter = area.canvas.painter();
    const auto size = static_cast<int>(alphabet.size());
    const int perRow = (size + 1) / 2;
    const int cell = std::min(44, area.box.width() / perRow);
    const int height = numbered ? 50 : 38;
    const QFont letters = fontOf(Face::SansBold, 24);
    const QFont numbers = fontOf(Face::Sans, 15);
    for (int i = 0; i < size; ++i) {
        const int row = i / perRow;
        const int inRow = row == 0 ? perRow : size - perRow;
        const int left = area.box.center().x() - cell * inRow / 2;
        const QRect box(left + i % perRow * cell, top + row * (height + 4), cell, height);
        painter.setPen(QPen(palette::paper, 2));
        painter.setBrush(area.accent);
        painter.drawRect(box);
        area.canvas.drawText(numbered ? box.adjusted(0, 1, 0, -17) : box, alphabet[i], letters,
                             palette::onColour, Qt::AlignCenter);
        if (numbered) {
            area.canvas.drawText(box.adjusted(0, height - 19, 0, 0), QString::number(i + 1),
                                 numbers, palette::onColour, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    return top + 2 * height + 4;
}

// The coded message as large plain text filling the box: a yellow band under it read as a field.
void drawMessage(const PuzzleArea& area, const QRect& box, const QString& message)
{
    area.canvas.drawFittedText(box, message, Face::MonoBold, 52, palette::ink, Qt::AlignCenter);
}

} // namespace

void drawCaesar(const PuzzleArea& area)
{
    const QString alphabet = textOf(area.puzzle, QStringLiteral("alphabet"));
    const int shift = numberOf(area.puzzle, QStringLiteral("shift"));
    const QString cipher = shifted(area.answer, alphabet, [shift](int) { return shift; });

    // The alphabet alone: finding the shift is the puzzle, so no cipher row gives it away.
    const int top = drawAlphabet(area, drawIntro(area, 20) + 4, alphabet, false) + 10;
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

    int top = drawAlphabet(area, drawIntro(area, 20), alphabet, true) + 16;
    // The example letter above letter, so that each step can be counted on the alphabet.
    const QString coded = shifted(example, alphabet, byPlace);
    const QFont exampleFont = fontOf(Face::MonoBold, 34);
    const QFontMetrics metrics(exampleFont);
    const int column = metrics.horizontalAdvance(u'Ж') + 10;
    const int rowHeight = metrics.height();
    const int left = area.box.center().x() - column * static_cast<int>(example.size()) / 2;
    const QFont arrowFont = fontOf(Face::SansBold, 22);
    const int arrowHeight = QFontMetrics(arrowFont).height();
    for (qsizetype i = 0; i < example.size(); ++i) {
        const int x = left + static_cast<int>(i) * column;
        area.canvas.drawText(QRect(x, top, column, rowHeight), example[i], exampleFont,
                             palette::ink, Qt::AlignCenter);
        if (example[i] != u' ') {
            area.canvas.drawText(QRect(x, top + rowHeight, column, arrowHeight),
                                 QStringLiteral("↓"), arrowFont, palette::muted, Qt::AlignCenter);
        }
        area.canvas.drawText(QRect(x, top + rowHeight + arrowHeight, column, rowHeight), coded[i],
                             exampleFont, area.accent, Qt::AlignCenter);
    }
    top += 2 * rowHeight + arrowHeight + 10;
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

    // The rule above, the letter square and the grille side by side below it. The letters stand
    // on the stage's colour and the grille's holes show the paper: no cell looks like a field.
    QPainter& painter = area.canvas.painter();
    const int top = drawIntro(area, 20) + 8;
    const int gridGap = 90;
    const int side = std::min(
        {64, (area.box.bottom() - top - 8) / size, (area.box.width() - gridGap) / (2 * size)});
    const int grid = side * size;
    const int gridTop = top + (area.box.bottom() - top - grid) / 2;
    const int left = area.box.center().x() - (2 * grid + gridGap) / 2;
    const QRect letters(left, gridTop, grid, grid);
    const QRect grille(letters.right() + 1 + gridGap, gridTop, grid, grid);
    const QFont font = fontOf(Face::SansBold, side / 2);
    for (int i = 0; i < size * size; ++i) {
        const QRect cell(i % size * side, i / size * side, side, side);
        painter.setPen(QPen(palette::paper, 2));
        painter.setBrush(area.accent);
        painter.drawRect(cell.translated(letters.topLeft()));
        area.canvas.drawText(cell.translated(letters.topLeft()), square[i], font, palette::onColour,
                             Qt::AlignCenter);
    }
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(palette::hidden);
    painter.drawRect(grille);
    painter.setPen(QPen(palette::ink, 1.5));
    painter.setBrush(palette::paper);
    for (const QPoint& hole : holes) {
        painter.drawRect(
            QRect(grille.left() + hole.x() * side, grille.top() + hole.y() * side, side, side)
                .adjusted(6, 6, -6, -6));
    }
    // The quarter turn's direction, as an arrow round the grille's top right corner.
    painter.setPen(QPen(area.accent, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF arc(grille.right() - 20, grille.top() - 20, 40, 40);
    painter.drawArc(arc, 180 * 16, -270 * 16);
    const QPointF tip(arc.center().x() - 2, arc.bottom());
    painter.setBrush(area.accent);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(
        QPolygonF({tip + QPointF(-10, 0), tip + QPointF(3, -9), tip + QPointF(3, 9)}));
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
    const int keyHeight = std::min(70, (height - 24 - 3 * gap) / 4);
    const int keyWidth = keyHeight * 3 / 2;
    const QRect body(centreX - (3 * keyWidth + 2 * gap) / 2 - 12, top, 3 * keyWidth + 2 * gap + 24,
                     4 * keyHeight + 3 * gap + 24);
    painter.setPen(QPen(palette::ink, 3));
    painter.setBrush(QColor(0x3b, 0x44, 0x55));
    painter.drawRoundedRect(body, 16, 16);
    const QFont digitFont = fontOf(Face::SansBold, keyHeight * 2 / 5);
    const QFont letterFont = fontOf(Face::SansBold, std::max(kSmallestText + 1, keyHeight / 4));
    for (int i = 0; i < 12; ++i) {
        const QRect key(body.left() + 12 + (i % 3) * (keyWidth + gap),
                        body.top() + 12 + (i / 3) * (keyHeight + gap), keyWidth, keyHeight);
        // Keys of a middle grey: white keys read as fields or buttons to press.
        painter.setPen(QPen(palette::ink, 1.5));
        painter.setBrush(palette::muted);
        painter.drawRoundedRect(key, 8, 8);
        const QString letters = keys.value(kKeyOrder[i]).toString();
        const QRect digitBox = letters.isEmpty() ? key : key.adjusted(0, 2, 0, -keyHeight * 2 / 5);
        area.canvas.drawText(digitBox, kKeyOrder[i], digitFont, palette::onColour, Qt::AlignCenter);
        area.canvas.drawText(key.adjusted(0, keyHeight * 3 / 5 - 2, 0, 0), letters, letterFont,
                             palette::highlight, Qt::AlignHCenter | Qt::AlignTop);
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

namespace {

using MorseCodes = QHash<QChar, QString>;

// Every way of giving the cribs' letters codes, different letters different codes, under which
// each crib's codedCribs, its letters run together, read as the crib; the given codes are fixed.
void readCribs(const QStringList& cribs, const QStringList& codedCribs, qsizetype crib,
               qsizetype letter, qsizetype at, MorseCodes& codes, QList<MorseCodes>& readings)
{
    if (crib == cribs.size()) {
        readings.append(codes);
        return;
    }
    const QString& word = cribs[crib];
    const QString& code = codedCribs[crib];
    if (letter == word.size()) {
        if (at == code.size()) {
            readCribs(cribs, codedCribs, crib + 1, 0, 0, codes, readings);
        }
        return;
    }
    const QChar key = word[letter];
    if (codes.contains(key)) {
        if (QStringView(code).mid(at).startsWith(codes[key])) {
            readCribs(cribs, codedCribs, crib, letter + 1, at + codes[key].size(), codes, readings);
        }
        return;
    }
    for (qsizetype length = 1; at + length <= code.size(); ++length) {
        const QString candidate = code.mid(at, length);
        if (std::find(codes.cbegin(), codes.cend(), candidate) != codes.cend()) {
            continue;
        }
        codes.insert(key, candidate);
        readCribs(cribs, codedCribs, crib, letter + 1, at + length, codes, readings);
        codes.remove(key);
    }
}

// The crib words and the given letters must tell every letter of the answer, one way only.
void expectCribsTell(const QStringList& cribs, const QStringList& given, const QString& answer)
{
    MorseCodes codes;
    for (const QString& letter : given) {
        codes.insert(letter.at(0), morseOf(letter.at(0)));
    }
    QStringList codedCribs;
    for (const QString& crib : cribs) {
        QString code;
        for (QChar letter : crib) {
            code += morseOf(letter);
        }
        codedCribs.append(code);
    }
    QList<MorseCodes> readings;
    readCribs(cribs, codedCribs, 0, 0, 0, codes, readings);
    for (QChar letter : answer.toUpper()) {
        if (letter == u' ') {
            continue;
        }
        if (readings.isEmpty() ||
            std::any_of(readings.begin(), readings.end(), [letter](const MorseCodes& reading) {
                return reading.value(letter) != morseOf(letter);
            })) {
            throw ContentError(
                QStringLiteral("the cribs do not tell \"%1\" one way only").arg(letter));
        }
    }
}

// A word's codedCribs run together, as the cribs show them: no gap tells where a letter ends.
void drawRunTogether(QPainter& painter, QPointF at, const QString& word, const MorseLook& look,
                     const QColor& colour)
{
    QString code;
    for (QChar letter : word) {
        code += morseOf(letter);
    }
    drawMorseLetter(painter, at, code, look, colour);
}

} // namespace

void drawMorse(const PuzzleArea& area)
{
    // No table: the letters are found from a few words written the same way but run together,
    // which is a deduction rather than a lookup.
    const QStringList cribs = textsOf(area.puzzle, QStringLiteral("cribs"));
    const QStringList given = textsOf(area.puzzle, QStringLiteral("given"));
    expectCribsTell(cribs, given, area.answer);

    QPainter& painter = area.canvas.painter();
    const int top = drawIntro(area, 20);
    const QFont wordFont = fontOf(Face::MonoBold, 26);
    const int lineHeight = 38;
    const MorseLook crib{10, 28, 8, 7};
    const QStringList words = area.answer.toUpper().split(u' ');
    const int keyHeight = static_cast<int>(given.size() + cribs.size()) * lineHeight;
    const int messageLine = 50;
    const int messageHeight = static_cast<int>(words.size()) * messageLine;
    const QList<int> tops =
        spreadDown(area.box.adjusted(0, top - area.box.top(), 0, 0), {keyHeight, messageHeight});

    // The given letters with their gaps, the cribs run together, all from one left edge.
    const QFontMetrics metrics(wordFont);
    int labelWidth = 0;
    for (const QString& word : given + cribs) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(word + QStringLiteral(" = ")));
    }
    qreal codeWidth = 0;
    for (const QString& word : given + cribs) {
        QString code;
        for (QChar letter : word) {
            code += morseOf(letter);
        }
        codeWidth = std::max(codeWidth, morseWidth(code, crib));
    }
    const int left = area.box.center().x() - (labelWidth + static_cast<int>(codeWidth)) / 2;
    int y = tops[0];
    for (const QString& word : given + cribs) {
        area.canvas.drawText(QRect(left, y, labelWidth, lineHeight), word + QStringLiteral(" ="),
                             wordFont, area.accent, Qt::AlignLeft | Qt::AlignVCenter);
        drawRunTogether(painter, QPointF(left + labelWidth, y + lineHeight / 2.0), word, crib,
                        area.accent);
        y += lineHeight;
    }

    // The message, a word to a line, its letters apart; as large as the longest word allows.
    const auto wordWidth = [](const QString& word, const MorseLook& look, qreal letterGap) {
        qreal width = -letterGap;
        for (QChar letter : word) {
            width += morseWidth(morseOf(letter), look) + letterGap;
        }
        return width;
    };
    MorseLook big{14, 40, 12, 9};
    qreal letterGap = 34;
    qreal widest = 0;
    for (const QString& word : words) {
        widest = std::max(widest, wordWidth(word, big, letterGap));
    }
    const int messageWidth = area.box.width() - 40;
    if (widest > messageWidth) {
        const qreal scale = messageWidth / widest;
        big = {big.dot * scale, big.dash * scale, big.thickness * scale, big.gap * scale};
        letterGap *= scale;
    }
    y = tops[1];
    for (const QString& word : words) {
        qreal x = area.box.center().x() - wordWidth(word, big, letterGap) / 2;
        for (QChar letter : word) {
            const QString code = morseOf(letter);
            drawMorseLetter(painter, QPointF(x, y + messageLine / 2.0), code, big);
            x += morseWidth(code, big) + letterGap;
        }
        y += messageLine;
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

    // The letters' groups in rows of three, the number's group on a line of its own in the
    // stage's colour: where the word ends is drawn as well as told. Plain digits, no boxes, so
    // that none reads as a field.
    const QFont bitFont = fontOf(Face::MonoBold, 34);
    const QFontMetrics bits(bitFont);
    const int rowHeight = bits.height() + 4;
    constexpr qsizetype kGroupsInRow = 3;
    QList<QStringList> rows;
    for (qsizetype g = 0; g + 1 < groups.size(); ++g) {
        if (g % kGroupsInRow == 0) {
            rows.append(QStringList());
        }
        rows.last().append(groups[g]);
    }
    rows.append(QStringList{groups.last()});

    const int top = drawIntro(area, 20);
    const QString hint = textOf(area.puzzle, QStringLiteral("hint"));
    const QFont hintFont = fontOf(Face::SansBold, 20);
    const int hintHeight = Canvas::textHeight(area.box.width(), hint, hintFont, Qt::AlignHCenter);
    const int alphabetHeight = 2 * 50 + 4;
    const QList<int> tops =
        spreadDown(area.box.adjusted(0, top - area.box.top(), 0, 0),
                   {static_cast<int>(rows.size()) * rowHeight, hintHeight, alphabetHeight});
    int y = tops[0];
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString line = rows[r].join(QStringLiteral("   "));
        area.canvas.drawText(QRect(area.box.left(), y, area.box.width(), rowHeight), line, bitFont,
                             r + 1 == rows.size() ? area.accent : palette::ink, Qt::AlignCenter);
        y += rowHeight;
    }
    area.canvas.drawText(QRect(area.box.left(), tops[1], area.box.width(), hintHeight), hint,
                         hintFont, area.accent, Qt::AlignHCenter | Qt::AlignTop);
    drawAlphabet(area, tops[2], alphabet, true);
}
