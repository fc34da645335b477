// Puzzles about words: syllable cards, letter counts, the rebus, the crossword, the letter board
// and the anagram.

#include "Puzzles.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::array kCardColours = {
    QColor(0xff, 0xd6, 0xa5), QColor(0xca, 0xff, 0xbf), QColor(0x9b, 0xf6, 0xff),
    QColor(0xff, 0xad, 0xad), QColor(0xbd, 0xb2, 0xff), QColor(0xfd, 0xff, 0xb6),
};

QColor cardColour(qsizetype index)
{
    return kCardColours[static_cast<std::size_t>(index) % kCardColours.size()];
}

// True when the unused cards, each once, spell the rest of the word.
bool assembles(const QStringList& cards, QList<bool>& used, QStringView rest)
{
    if (rest.isEmpty()) {
        return !used.contains(false);
    }
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (!used[i] && rest.startsWith(cards[i])) {
            used[i] = true;
            if (assembles(cards, used, rest.mid(cards[i].size()))) {
                return true;
            }
            used[i] = false;
        }
    }
    return false;
}

QString sortedLetters(const QString& word)
{
    QString letters = word.toUpper();
    std::sort(letters.begin(), letters.end());
    return letters;
}

int letterCount(const QString& word)
{
    return static_cast<int>(
        std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }));
}

} // namespace

void drawSyllables(const PuzzleArea& area)
{
    const QStringList cards = textsOf(area.puzzle, QStringLiteral("cards"));
    QList<bool> used(cards.size(), false);
    if (!assembles(cards, used, area.answer.toUpper())) {
        throw ContentError(QStringLiteral("the cards do not spell the answer"));
    }

    QPainter& painter = area.canvas.painter();
    const QRect box = area.box;
    int top = box.top() + area.canvas.drawText(box, textOf(area.puzzle, QStringLiteral("clue")),
                                               fontOf(Face::Sans, 22), palette::ink,
                                               Qt::AlignHCenter | Qt::AlignTop);
    const int count = static_cast<int>(cards.size());
    const int gap = 18;
    const int width = std::min(112, (box.width() - gap * (count - 1)) / count);
    const int height = width * 4 / 5;
    const int rowWidth = count * width + (count - 1) * gap;
    const QFont font = fontOf(Face::SansBold, height / 2);
    const int room = box.bottom() - top;
    // The cards, the order line below them and its caption, centred together.
    top += (room - height - 130) / 2;
    for (int i = 0; i < count; ++i) {
        painter.save();
        painter.translate(box.center().x() - rowWidth / 2 + i * (width + gap) + width / 2.0,
                          top + height / 2.0);
        painter.rotate(((i * 7) % 5 - 2) * 4.0);
        area.canvas.drawTile(QRectF(-width / 2.0, -height / 2.0, width, height), cards[i], font,
                             cardColour(i), palette::ink, 10);
        painter.restore();
    }

    // The order is told by a numbered line under the cards rather than by empty slots, which
    // would suggest dragging the cards in a picture that cannot be touched.
    const int lineY = top + height + 60;
    // Closer together than the cards, so no number sits under a card as if it were its place.
    const int radius = 17;
    const int step = 66;
    const int firstX = box.center().x() - step * (count - 1) / 2;
    const int tipX = firstX + step * (count - 1) + radius + 18;
    painter.setPen(QPen(area.accent, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(firstX, lineY, tipX, lineY);
    painter.setBrush(area.accent);
    painter.drawPolygon(QPolygonF(
        {QPointF(tipX + 6, lineY), QPointF(tipX - 8, lineY - 8), QPointF(tipX - 8, lineY + 8)}));
    const QFont numberFont = fontOf(Face::SansBold, 20);
    for (int i = 0; i < count; ++i) {
        const QRectF circle(firstX + i * step - radius, lineY - radius, 2 * radius, 2 * radius);
        painter.setPen(QPen(area.accent, 3));
        painter.setBrush(palette::blank);
        painter.drawEllipse(circle);
        area.canvas.drawText(circle.toRect(), QString::number(i + 1), numberFont, area.accent,
                             Qt::AlignCenter);
    }
    area.canvas.drawText(QRect(box.left(), lineY + radius + 10, box.width(), 60),
                         textOf(area.puzzle, QStringLiteral("order")), fontOf(Face::Sans, 19),
                         palette::muted, Qt::AlignHCenter | Qt::AlignTop);
}

void drawWordLengths(const PuzzleArea& area)
{
    const QStringList words =
        textOf(area.puzzle, QStringLiteral("verse")).split(u' ', Qt::SkipEmptyParts);
    QString digits;
    for (const QString& word : words) {
        digits += QString::number(letterCount(word));
    }
    expectSolution(digits, area.answer);

    QPainter& painter = area.canvas.painter();
    int top = drawIntro(area) + 10;
    // Large enough to take two lines, so the sentence fills the picture.
    const QFont font = fontOf(Face::SerifBold, 46);
    const QFontMetrics metrics(font);
    const int space = metrics.horizontalAdvance(u' ') * 2;
    QList<QStringList> lines{QStringList()};
    int lineWidth = 0;
    for (const QString& word : words) {
        const int width = metrics.horizontalAdvance(word);
        if (!lines.last().isEmpty() && lineWidth + space + width > area.box.width()) {
            lines.append(QStringList());
            lineWidth = 0;
        }
        lineWidth += (lines.last().isEmpty() ? 0 : space) + width;
        lines.last().append(word);
    }
    const int box = 50;
    const int lineHeight = metrics.height() + box + 30;
    top += std::max(0, (area.box.bottom() - top - static_cast<int>(lines.size()) * lineHeight) / 2);
    for (const QStringList& line : lines) {
        int width = -space;
        for (const QString& word : line) {
            width += metrics.horizontalAdvance(word) + space;
        }
        int x = area.box.center().x() - width / 2;
        for (const QString& word : line) {
            const int wordWidth = metrics.horizontalAdvance(word);
            area.canvas.drawText(QRect(x, top, wordWidth, metrics.height()), word, font,
                                 area.accent, Qt::AlignCenter);
            painter.setPen(QPen(palette::line, 2, Qt::DashLine));
            painter.setBrush(palette::blank);
            painter.drawRoundedRect(
                QRectF(x + (wordWidth - box) / 2.0, top + metrics.height() + 6, box, box), 6, 6);
            x += wordWidth + space;
        }
        top += lineHeight;
    }
}

void drawRebus(const PuzzleArea& area)
{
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
            word.replace(part.replace[0], part.replace[1]);
        }
        solution += word.mid(part.cutStart, word.size() - part.cutStart - part.cutEnd);
        parts.append(part);
    }
    expectSolution(solution.toLower(), area.answer);

    int top = area.box.top();
    top += area.canvas.drawText(area.box, textsOf(area.puzzle, QStringLiteral("rules")).join(u'\n'),
                                fontOf(Face::Sans, 17), palette::ink,
                                Qt::AlignHCenter | Qt::AlignTop) +
           10;
    top += std::max(0, (area.box.bottom() - top - 130) / 2);
    const QFont wordFont = fontOf(Face::SansBold, 44);
    const QFont commaFont = fontOf(Face::SerifBold, 60);
    const QFont plusFont = fontOf(Face::SansBold, 40);
    const QFontMetrics words(wordFont);
    const QFontMetrics commas(commaFont);
    const int tileHeight = 70;
    const auto widthOf = [&](const Part& part) {
        return commas.horizontalAdvance(QString(part.cutStart, u',')) +
               words.horizontalAdvance(part.word) + 30 +
               commas.horizontalAdvance(QString(part.cutEnd, u','));
    };
    const int plus = QFontMetrics(plusFont).horizontalAdvance(u'+') + 40;
    int total = -plus;
    for (const Part& part : parts) {
        total += widthOf(part) + plus;
    }
    int x = area.box.center().x() - total / 2;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (i > 0) {
            area.canvas.drawText(QRect(x - plus, top, plus, tileHeight), QStringLiteral("+"),
                                 plusFont, palette::ink, Qt::AlignCenter);
        }
        const auto drawCommas = [&](int count) {
            const QString text(count, u',');
            const int width = commas.horizontalAdvance(text);
            area.canvas.drawText(QRect(x, top - 10, width, tileHeight), text, commaFont,
                                 palette::question, Qt::AlignHCenter | Qt::AlignBottom);
            x += width;
        };
        drawCommas(part.cutStart);
        const int wordWidth = words.horizontalAdvance(part.word) + 30;
        const QRect tile(x, top, wordWidth, tileHeight);
        area.canvas.drawTile(tile, part.word, wordFont, cardColour(i), palette::ink, 10);
        if (!part.replace.isEmpty()) {
            const QFont small = fontOf(Face::SansBold, 26);
            const QRect swap(tile.center().x() - 55, tile.bottom() + 12, 110, 40);
            area.canvas.drawTile(swap, part.replace[0] + QStringLiteral(" = ") + part.replace[1],
                                 small, palette::blank, palette::question, 8);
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
        if (row.key < 1 || row.key > row.word.size()) {
            throw ContentError(QStringLiteral("the key letter of %1 is outside it").arg(row.word));
        }
        keyWord += row.word[row.key - 1];
        before = std::max(before, row.key - 1);
        after = std::max(after, static_cast<int>(row.word.size()) - row.key);
        rows.append(row);
    }
    expectSolution(keyWord.toLower(), area.answer);

    QPainter& painter = area.canvas.painter();
    const int top = drawIntro(area, 18) + 4;
    const int count = static_cast<int>(rows.size());
    const int side = std::min(36, (area.box.bottom() - top) / count);
    const int gridLeft = area.box.left() + 34;
    const int keyLeft = gridLeft + before * side;
    const QFont numberFont = fontOf(Face::SansBold, 15);
    const QFont clueFont = fontOf(Face::Sans, 16);
    const int cluesLeft = gridLeft + (before + 1 + after) * side + 24;
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        const int y = top + r * side;
        const int first = keyLeft - (row.key - 1) * side;
        for (qsizetype i = 0; i < row.word.size(); ++i) {
            painter.setPen(QPen(palette::ink, 2));
            painter.setBrush(i + 1 == row.key ? palette::highlight : palette::blank);
            painter.drawRect(QRect(first + static_cast<int>(i) * side, y, side, side));
        }
        const QString number = QString::number(r + 1);
        area.canvas.drawText(QRect(first - 30, y, 26, side), number, numberFont, palette::ink,
                             Qt::AlignRight | Qt::AlignVCenter);
        area.canvas.drawText(QRect(cluesLeft, y, area.box.right() - cluesLeft, side),
                             number + QStringLiteral(". ") + row.clue, clueFont, palette::ink,
                             Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setPen(QPen(palette::question, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(keyLeft, top, side, count * side));
}

void drawLetterBoard(const PuzzleArea& area)
{
    const QString revealed = textOf(area.puzzle, QStringLiteral("revealed"));
    const QString word = area.answer.toUpper();
    if (revealed.size() != word.size()) {
        throw ContentError(QStringLiteral("the board must have a cell per letter"));
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (revealed[i] != u'.' && revealed[i] != word[i]) {
            throw ContentError(QStringLiteral("the board shows a letter the answer lacks"));
        }
    }

    QStringList clues = textsOf(area.puzzle, QStringLiteral("clues"));
    for (QString& clue : clues) {
        clue.prepend(QStringLiteral("• "));
    }
    const int count = static_cast<int>(word.size());
    const int side = std::min(46, area.box.width() / count - 6);
    const int used = area.canvas.drawText(area.box, clues.join(u'\n'), fontOf(Face::Sans, 18),
                                          palette::ink, Qt::AlignLeft | Qt::AlignTop);
    const int top = area.box.top() + used + (area.box.height() - used - side) / 2;
    const int left = area.box.center().x() - (count * (side + 6) - 6) / 2;
    const QFont font = fontOf(Face::SansBold, side / 2);
    for (int i = 0; i < count; ++i) {
        const bool shown = revealed[i] != u'.';
        area.canvas.drawTile(QRectF(left + i * (side + 6), top, side, side),
                             shown ? QString(revealed[i]) : QString(), font,
                             shown ? tint(area.accent, 0.2) : palette::blank, palette::ink, 4);
    }
}

void drawAnagram(const PuzzleArea& area)
{
    const QStringList scrambled = textsOf(area.puzzle, QStringLiteral("scrambled"));
    const QStringList words = area.answer.split(u' ');
    if (words.size() != scrambled.size()) {
        throw ContentError(QStringLiteral("the anagram needs one scrambled word per word"));
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (sortedLetters(words[i]) != sortedLetters(scrambled[i])) {
            throw ContentError(
                QStringLiteral("%1 is not an anagram of the answer").arg(scrambled[i]));
        }
    }

    const int side = 44;
    const int used = area.canvas.drawText(area.box, textOf(area.puzzle, QStringLiteral("text")),
                                          fontOf(Face::Sans, 18), palette::ink, Qt::AlignHCenter);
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
        width += static_cast<int>(word.size()) * side + wordGap;
    }
    int x = area.box.center().x() - width / 2;
    for (qsizetype w = 0; w < scrambled.size(); ++w) {
        for (QChar letter : scrambled[w]) {
            area.canvas.drawTile(QRectF(x, top, side - 4, side), shown(letter), font, cardColour(w),
                                 palette::ink, 4);
            x += side;
        }
        x += wordGap;
    }
}
