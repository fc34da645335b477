// Puzzles about words: syllable cards, letter counts, the rebus, the crossword, the letter board
// and the anagram.

#include "Puzzles.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Full colours under white letters: a pale card read as a field to type in.
const std::array kCardColours = {
    QColor(0xd3, 0x6a, 0x1c), QColor(0x3a, 0x8e, 0x45), QColor(0x2a, 0x78, 0xc0),
    QColor(0xc0, 0x3a, 0x4a), QColor(0x75, 0x55, 0xc0), QColor(0x1a, 0x86, 0x86),
};

// Cards cycle through the six colours by index, so card 6 has the colour of card 0.
QColor cardColour(qsizetype index)
{
    return kCardColours[static_cast<std::size_t>(index) % kCardColours.size()];
}

// True when the unused cards, each once, spell the rest of the word.
bool assembles(const QStringList& cards, QList<bool>& used, QStringView rest)
{
    // A backtracking search: it tries each unused card that begins the rest of the word, recurses
    // on what follows, and undoes the choice if that fails. For example, the cards
    // {"ВА","КО","РО"} and the word "КОРОВА" succeed by taking КО, then РО, then ВА. Cards are
    // compared as written against the uppercased answer, so only cards matching it in case can
    // match.
    if (rest.isEmpty()) {
        // The word is spelled, but the puzzle is accepted only if every card was used, so a spare
        // card fails.
        return !used.contains(false);
    }
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (!used[i] && rest.startsWith(cards[i])) {
            used[i] = true;
            if (assembles(cards, used, rest.mid(cards[i].size()))) {
                return true;
            }
            // Frees the card again so the other cards can be tried at this position.
            used[i] = false;
        }
    }
    return false;
}

QString sortedLetters(const QString& word)
{
    // Uppercasing first makes the comparison ignore case. Sorting the characters turns any two
    // anagrams into the same string.
    QString letters = word.toUpper();
    std::sort(letters.begin(), letters.end());
    return letters;
}

int letterCount(const QString& word)
{
    // Only letters count, so "мир," has 3.
    return static_cast<int>(
        std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }));
}

} // namespace

void drawSyllables(const PuzzleArea& area)
{
    // The cards are checked before anything is drawn, so a bad set throws and leaves the picture
    // unused.
    const QStringList cards = textsOf(area.puzzle, QStringLiteral("cards"));
    QList<bool> used(cards.size(), false);
    if (!assembles(cards, used, area.answer.toUpper())) {
        throw ContentError(QStringLiteral("the cards do not spell the answer"));
    }

    QPainter& painter = area.canvas.painter();
    const QRect box = area.box;
    const int top =
        box.top() + area.canvas.drawText(box, textOf(area.puzzle, QStringLiteral("clue")),
                                         fontOf(Face::Sans, 22), palette::ink,
                                         Qt::AlignHCenter | Qt::AlignTop);
    const int count = static_cast<int>(cards.size());
    const int gap = 18;
    // Cards are at most 120 px wide, or narrower to fit the row. For example, 4 cards in a 700 px
    // box: (700 − 54) / 4 = 161, capped at 120, giving cards 108 px high in a 534 px row with 54
    // px letters.
    const int width = std::min(120, (box.width() - gap * (count - 1)) / count);
    const int height = width * 9 / 10;
    const int rowWidth = count * width + (count - 1) * gap;
    const QFont font = fontOf(Face::SansBold, height / 2);
    const QString order = textOf(area.puzzle, QStringLiteral("order"));
    const QFont orderFont = fontOf(Face::Sans, 20);
    // Closer together than the cards, so no number sits under a card as if it were its place.
    const int radius = 18;
    // The order block is the circles' 36 px, a 12 px gap and the caption's height.
    const int orderHeight =
        2 * radius + 12 + Canvas::textHeight(box.width(), order, orderFont, Qt::AlignHCenter);
    // The cards, then the order line and its caption, spread down the room under the clue.
    const QList<int> tops =
        spreadDown(box.adjusted(0, top - box.top(), 0, 0), {height, orderHeight});
    for (int i = 0; i < count; ++i) {
        painter.save();
        // Moving the origin to the card's centre makes the rotation turn the card about its own
        // middle.
        painter.translate(box.center().x() - rowWidth / 2 + i * (width + gap) + width / 2.0,
                          tops[0] + height / 2.0);
        // Fixed tilts from the index: cards 0 to 4 turn by −8°, 0°, 8°, −4° and 4°, then the
        // pattern repeats.
        painter.rotate(((i * 7) % 5 - 2) * 4.0);
        area.canvas.drawTile(QRectF(-width / 2.0, -height / 2.0, width, height), cards[i], font,
                             cardColour(i), palette::onColour, 10);
        painter.restore();
    }

    // The order is told by a numbered line under the cards rather than by empty slots, which
    // would suggest dragging the cards in a picture that cannot be touched.
    const int lineY = tops[1] + radius;
    const int step = 66;
    // The circles are centred on the box, 66 px apart. With 4 cards the first is 99 px left of
    // centre, and the line runs on 36 px past the last circle to the arrow tip.
    const int firstX = box.center().x() - step * (count - 1) / 2;
    const int tipX = firstX + step * (count - 1) + radius + 18;
    painter.setPen(QPen(area.accent, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(firstX, lineY, tipX, lineY);
    painter.setBrush(area.accent);
    // The arrowhead is a triangle whose point is 6 px beyond the line's end.
    painter.drawPolygon(QPolygonF(
        {QPointF(tipX + 6, lineY), QPointF(tipX - 8, lineY - 8), QPointF(tipX - 8, lineY + 8)}));
    const QFont numberFont = fontOf(Face::SansBold, 20);
    for (int i = 0; i < count; ++i) {
        const QRectF circle(firstX + i * step - radius, lineY - radius, 2 * radius, 2 * radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(area.accent);
        painter.drawEllipse(circle);
        area.canvas.drawText(circle.toRect(), QString::number(i + 1), numberFont, palette::onColour,
                             Qt::AlignCenter);
    }
    // The caption sits 12 px below the circles.
    area.canvas.drawText(QRect(box.left(), lineY + radius + 12, box.width(), 80), order, orderFont,
                         palette::ink, Qt::AlignHCenter | Qt::AlignTop);
}

void drawWordLengths(const PuzzleArea& area)
{
    // The verse is split on spaces, and empty pieces from double spaces are dropped.
    const QStringList words =
        textOf(area.puzzle, QStringLiteral("verse")).split(u' ', Qt::SkipEmptyParts);
    QString digits;
    for (const QString& word : words) {
        // Each word adds its letter count as digits. For example, "кот и мышь" gives "314"; a word
        // of 10 or more letters adds two digits.
        digits += QString::number(letterCount(word));
    }
    // The digits are checked against the answer before anything is drawn.
    expectSolution(digits, area.answer);

    int top = drawIntro(area, 22) + 10;
    // Large enough to take two lines, so the sentence fills the picture.
    const QFont font = fontOf(Face::SerifBold, 46);
    const QFontMetrics metrics(font);
    // Words are set two space widths apart, both when wrapping and when drawing.
    const int space = metrics.horizontalAdvance(u' ') * 2;
    QList<QStringList> lines{QStringList()};
    int lineWidth = 0;
    for (const QString& word : words) {
        const int width = metrics.horizontalAdvance(word);
        // Greedy wrapping: a word starts a new line when it would overflow the current one. A word
        // wider than the box still goes alone on its own line.
        if (!lines.last().isEmpty() && lineWidth + space + width > area.box.width()) {
            lines.append(QStringList());
            lineWidth = 0;
        }
        lineWidth += (lines.last().isEmpty() ? 0 : space) + width;
        lines.last().append(word);
    }
    // A question mark under each word asks for its digit; an empty box there read as a field.
    const QFont markFont = fontOf(Face::SansBold, 36);
    const int mark = QFontMetrics(markFont).height();
    const int lineHeight = metrics.height() + mark + 30;
    // The block of lines is centred in the room below the intro, but never moved above it.
    top += std::max(0, (area.box.bottom() - top - static_cast<int>(lines.size()) * lineHeight) / 2);
    for (const QStringList& line : lines) {
        // Starting at −space cancels the extra gap counted after the last word.
        int width = -space;
        for (const QString& word : line) {
            width += metrics.horizontalAdvance(word) + space;
        }
        int x = area.box.center().x() - width / 2;
        for (const QString& word : line) {
            const int wordWidth = metrics.horizontalAdvance(word);
            area.canvas.drawText(QRect(x, top, wordWidth, metrics.height()), word, font,
                                 area.accent, Qt::AlignCenter);
            area.canvas.drawText(QRect(x, top + metrics.height() + 2, wordWidth, mark),
                                 QStringLiteral("?"), markFont, palette::question,
                                 Qt::AlignHCenter | Qt::AlignTop);
            x += wordWidth + space;
        }
        top += lineHeight;
    }
}

void drawRebus(const PuzzleArea& area)
{
    // One rebus word. cutStart letters are dropped from its front and cutEnd from its back, each
    // shown as a comma; replace, when given, is a pair of letters.
    struct Part
    {
        QString word;
        int cutStart;
        int cutEnd;
        QStringList replace;
    };
    QList<Part> parts;
    QString solution;
    for (const QJsonValue& value : area.puzzle.value(QStringLiteral("parts")).toArray()) {
        const QJsonObject object = value.toObject();
        Part part{textOf(object, QStringLiteral("word")),
                  object.value(QStringLiteral("cutStart")).toInt(),
                  object.value(QStringLiteral("cutEnd")).toInt(),
                  {}};
        for (const QJsonValue& letter : object.value(QStringLiteral("replace")).toArray()) {
            part.replace.append(letter.toString());
        }
        if (!part.replace.isEmpty() && part.replace.size() != 2) {
            throw ContentError(QStringLiteral("a replacement names two letters"));
        }
        QString word = part.word;
        if (!part.replace.isEmpty()) {
            // Every occurrence of the first letter becomes the second, and this happens before
            // cutting, so the cuts count on the changed word.
            word.replace(part.replace[0], part.replace[1]);
        }
        // Keeps the middle of the word. For example, "кошка" with cutStart 1 and cutEnd 2 keeps
        // mid(1, 5 − 1 − 2) = "ош".
        solution += word.mid(part.cutStart, word.size() - part.cutStart - part.cutEnd);
        parts.append(part);
    }
    expectSolution(solution.toLower(), area.answer);

    int top = area.box.top();
    top += area.canvas.drawText(area.box, textsOf(area.puzzle, QStringLiteral("rules")).join(u'\n'),
                                fontOf(Face::Sans, 20), palette::ink,
                                Qt::AlignHCenter | Qt::AlignTop) +
           10;
    // The tiles are centred in the space left below the rules, taking about 140 px for the row.
    top += std::max(0, (area.box.bottom() - top - 140) / 2);
    const QFont wordFont = fontOf(Face::SansBold, 52);
    const QFont commaFont = fontOf(Face::SerifBold, 72);
    const QFont plusFont = fontOf(Face::SansBold, 48);
    const QFontMetrics words(wordFont);
    const QFontMetrics commas(commaFont);
    const int tileHeight = 84;
    // A part's width is its leading commas, the word plus 30 px of tile padding, and its trailing
    // commas.
    const auto widthOf = [&](const Part& part) {
        return commas.horizontalAdvance(QString(part.cutStart, u',')) +
               words.horizontalAdvance(part.word) + 30 +
               commas.horizontalAdvance(QString(part.cutEnd, u','));
    };
    const int plus = QFontMetrics(plusFont).horizontalAdvance(u'+') + 40;
    // Starting at −plus cancels the plus gap counted after the last part.
    int total = -plus;
    for (const Part& part : parts) {
        total += widthOf(part) + plus;
    }
    int x = area.box.center().x() - total / 2;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (i > 0) {
            // x has already moved past this gap, so the plus is drawn in the space just before the
            // part.
            area.canvas.drawText(QRect(x - plus, top, plus, tileHeight), QStringLiteral("+"),
                                 plusFont, palette::ink, Qt::AlignCenter);
        }
        const auto drawCommas = [&](int count) {
            const QString text(count, u',');
            const int width = commas.horizontalAdvance(text);
            // The commas are raised 10 px and aligned to the bottom of the tile's height, so they
            // sit like apostrophes beside the word.
            area.canvas.drawText(QRect(x, top - 10, width, tileHeight), text, commaFont,
                                 palette::question, Qt::AlignHCenter | Qt::AlignBottom);
            x += width;
        };
        drawCommas(part.cutStart);
        const int wordWidth = words.horizontalAdvance(part.word) + 30;
        const QRect tile(x, top, wordWidth, tileHeight);
        area.canvas.drawTile(tile, part.word, wordFont, cardColour(i), palette::onColour, 10);
        if (!part.replace.isEmpty()) {
            // The replacement is written under the tile as "first = second".
            area.canvas.drawText(QRect(tile.left(), tile.bottom() + 10, tile.width(), 44),
                                 part.replace[0] + QStringLiteral(" = ") + part.replace[1],
                                 fontOf(Face::SansBold, 32), palette::question,
                                 Qt::AlignHCenter | Qt::AlignTop);
        }
        x += wordWidth;
        drawCommas(part.cutEnd);
        x += plus;
    }
}

void drawCrossword(const PuzzleArea& area)
{
    struct Row
    {
        QString clue;
        QString word;
        int key;
    };
    QList<Row> rows;
    QString keyWord;
    int before = 0;
    int after = 0;
    for (const QJsonValue& value : area.puzzle.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject object = value.toObject();
        Row row{textOf(object, QStringLiteral("clue")), textOf(object, QStringLiteral("word")),
                numberOf(object, QStringLiteral("key"))};
        // key is counted from 1 and must fall within the word.
        if (row.key < 1 || row.key > row.word.size()) {
            throw ContentError(QStringLiteral("the key letter of %1 is outside it").arg(row.word));
        }
        // The key letters of the rows, in order, spell the word checked against the answer.
        keyWord += row.word[row.key - 1];
        // before and after are the longest reach of any row to the left and right of the key
        // column. For example, "КОТ" with key 2 and "ЛИСА" with key 1 give before 1 and after 3,
        // so 5 cell columns.
        before = std::max(before, row.key - 1);
        after = std::max(after, static_cast<int>(row.word.size()) - row.key);
        rows.append(row);
    }
    expectSolution(keyWord.toLower(), area.answer);

    // The cells are dark, the key column's in the stage's colour: rows of white boxes read as
    // fields to type in. The clues stand at the right, each on its row.
    QPainter& painter = area.canvas.painter();
    const int top = drawIntro(area, 20) + 8;
    const int count = static_cast<int>(rows.size());
    const QFont clueFont = fontOf(Face::Sans, 17);
    const QFontMetrics clues(clueFont);
    int cluesWidth = 0;
    for (int r = 0; r < count; ++r) {
        cluesWidth = std::max(
            cluesWidth, clues.horizontalAdvance(QStringLiteral("%1. ").arg(r + 1) + rows[r].clue));
    }
    const int numbers = 30;
    const int cells = before + 1 + after;
    // The cell side is capped at 42 px and shrunk so that every row fits the height and the grid
    // and clues fit the width.
    const int side = std::min({42, (area.box.bottom() - top) / count,
                               (area.box.width() - numbers - 24 - cluesWidth - 4) / cells});
    const int gridWidth = numbers + cells * side;
    const int left = area.box.center().x() - (gridWidth + 24 + cluesWidth) / 2;
    // The grid is centred vertically in the space below the intro.
    const int gridTop = top + (area.box.bottom() - top - count * side) / 2;
    // Every row is shifted so that its key letter lands in this one column.
    const int keyLeft = left + numbers + before * side;
    const QFont numberFont = fontOf(Face::SansBold, 17);
    const int cluesLeft = left + gridWidth + 24;
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        const int y = gridTop + r * side;
        const int first = keyLeft - (row.key - 1) * side;
        for (qsizetype i = 0; i < row.word.size(); ++i) {
            painter.setPen(QPen(palette::paper, 2));
            // Only the key cell takes the accent colour.
            painter.setBrush(i + 1 == row.key ? area.accent : palette::hidden);
            painter.drawRect(QRect(first + static_cast<int>(i) * side, y, side, side));
        }
        const QString number = QString::number(r + 1);
        // The row number stands right-aligned just before the row's first cell.
        area.canvas.drawText(QRect(first - numbers, y, numbers - 6, side), number, numberFont,
                             palette::ink, Qt::AlignRight | Qt::AlignVCenter);
        area.canvas.drawText(QRect(cluesLeft, y, area.box.right() - cluesLeft, side),
                             number + QStringLiteral(". ") + row.clue, clueFont, palette::ink,
                             Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setPen(QPen(palette::question, 3));
    painter.setBrush(Qt::NoBrush);
    // A frame around the whole key column, drawn after the cells so that it lies on top of them.
    painter.drawRect(QRect(keyLeft, gridTop, side, count * side));
}

void drawLetterBoard(const PuzzleArea& area)
{
    const QString revealed = textOf(area.puzzle, QStringLiteral("revealed"));
    const QString word = area.answer.toUpper();
    // The board needs one cell per letter of the uppercased answer.
    if (revealed.size() != word.size()) {
        throw ContentError(QStringLiteral("the board must have a cell per letter"));
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        // '.' marks a hidden cell. Any other character must equal the answer's uppercased letter
        // at that place, so revealed letters must be written in uppercase.
        if (revealed[i] != u'.' && revealed[i] != word[i]) {
            throw ContentError(QStringLiteral("the board shows a letter the answer lacks"));
        }
    }

    QStringList clues = textsOf(area.puzzle, QStringLiteral("clues"));
    for (QString& clue : clues) {
        clue.prepend(QStringLiteral("• "));
    }
    const int count = static_cast<int>(word.size());
    // Cells are at most 46 px, or fitted to the width with 6 px between them.
    const int side = std::min(46, area.box.width() / count - 6);
    const int used = area.canvas.drawText(area.box, clues.join(u'\n'), fontOf(Face::Sans, 18),
                                          palette::ink, Qt::AlignLeft | Qt::AlignTop);
    // The row of cells is centred in the height left under the clues.
    const int top = area.box.top() + used + (area.box.height() - used - side) / 2;
    const int left = area.box.center().x() - (count * (side + 6) - 6) / 2;
    const QFont font = fontOf(Face::SansBold, side / 2);
    for (int i = 0; i < count; ++i) {
        const bool shown = revealed[i] != u'.';
        // Hidden cells are drawn empty in the hidden colour.
        area.canvas.drawTile(QRectF(left + i * (side + 6), top, side, side),
                             shown ? QString(revealed[i]) : QString(), font,
                             shown ? area.accent : palette::hidden, palette::onColour, 4);
    }
}

void drawAnagram(const PuzzleArea& area)
{
    const QStringList scrambled = textsOf(area.puzzle, QStringLiteral("scrambled"));
    // The answer is split on single spaces, one word per scrambled entry.
    const QStringList words = area.answer.split(u' ');
    if (words.size() != scrambled.size()) {
        throw ContentError(QStringLiteral("the anagram needs one scrambled word per word"));
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Each scrambled entry must use the same letters as its word, counting repeats and
        // ignoring case.
        if (sortedLetters(words[i]) != sortedLetters(scrambled[i])) {
            throw ContentError(
                QStringLiteral("%1 is not an anagram of the answer").arg(scrambled[i]));
        }
    }

    const int side = 44;
    const int used = area.canvas.drawText(area.box, textOf(area.puzzle, QStringLiteral("text")),
                                          fontOf(Face::Sans, 18), palette::ink, Qt::AlignHCenter);
    // The tile row is centred in the height left under the text.
    const int top = area.box.top() + used + (area.box.height() - used - side) / 2;
    // With an alphabet, each letter is shown by its number in it: one more step to the answer.
    const QString alphabet = area.puzzle.value(QStringLiteral("alphabet")).toString();
    const auto shown = [&alphabet](QChar letter) {
        return alphabet.isEmpty() ? QString(letter)
                                  : QString::number(alphabetNumber(alphabet, letter));
    };
    // Two-digit numbers need a smaller face than letters to keep clear of the tile's edges.
    const QFont font = fontOf(Face::SansBold, alphabet.isEmpty() ? 24 : 20);
    const int wordGap = 40;
    int width = -wordGap;
    for (const QString& word : scrambled) {
        // Each letter takes a 44 px step, with 40 px between words; starting at −wordGap cancels
        // the gap counted after the last word.
        width += static_cast<int>(word.size()) * side + wordGap;
    }
    int x = area.box.center().x() - width / 2;
    for (qsizetype w = 0; w < scrambled.size(); ++w) {
        for (QChar letter : scrambled[w]) {
            // Tiles are 4 px narrower than the step, which leaves a gap between letters. All the
            // letters of one word share a colour.
            area.canvas.drawTile(QRectF(x, top, side - 4, side), shown(letter), font, cardColour(w),
                                 palette::onColour, 4);
            x += side;
        }
        x += wordGap;
    }
}
