// Puzzles about numbers: picture sums, sequences, the magic square, the pyramid, the doubling
// board, the code lock, the pair sums and plain text riddles.

#include "Puzzles.h"

#include <QJsonArray>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace {

// Numbers become their decimal text, so shape names and numbers can share one token list; anything
// else goes through toString.
QStringList stringsOf(const QJsonValue& value)
{
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) {
        strings.append(item.isDouble() ? QString::number(item.toInt()) : item.toString());
    }
    return strings;
}

// The minus and times are the Unicode signs − and ×, so an ASCII hyphen or asterisk in the
// description is rejected.
bool isOperator(const QString& token)
{
    return token == QStringLiteral("+") || token == QStringLiteral("−") ||
           token == QStringLiteral("×");
}

// Products first, then sums and differences from left to right.
int evaluate(const QStringList& tokens, const QJsonObject& values)
{
    // Every operand must be a key of values, i.e. a shape name; a literal number or an unknown
    // name throws.
    const auto operand = [&values](const QString& token) {
        if (!values.contains(token)) {
            throw ContentError(QStringLiteral("the shape \"%1\" has no value").arg(token));
        }
        return values.value(token).toInt();
    };
    // Tokens alternate operand, operator, operand; value(0) turns an empty list into a
    // missing-shape error instead of a read out of range.
    QList<int> terms{operand(tokens.value(0))};
    QStringList signs;
    // i visits the operators at odd positions, and i + 1 < size keeps the operand after each one
    // in range.
    for (qsizetype i = 1; i + 1 < tokens.size(); i += 2) {
        const QString& sign = tokens[i];
        if (!isOperator(sign)) {
            throw ContentError(QStringLiteral("\"%1\" is not + − ×").arg(sign));
        }
        // A product folds into the latest term at once, so precedence needs no second pass: with
        // circle 3 and square 4, circle + square × circle gives terms 3 and 12 and a total of 15.
        if (sign == QStringLiteral("×")) {
            terms.last() *= operand(tokens[i + 1]);
        } else {
            signs.append(sign);
            terms.append(operand(tokens[i + 1]));
        }
    }
    // signs[i] joins terms[i + 1] to the running total, so sums and differences go from left to
    // right.
    int total = terms.first();
    for (qsizetype i = 0; i < signs.size(); ++i) {
        total += signs[i] == QStringLiteral("+") ? terms[i + 1] : -terms[i + 1];
    }
    return total;
}

// Only these three names can be drawn; any other shape key in values throws when a row uses it.
void drawShape(QPainter& painter, const QString& name, const QRectF& box)
{
    painter.setPen(QPen(palette::ink, 2.5));
    if (name == QStringLiteral("circle")) {
        painter.setBrush(QColor(0xe0, 0x58, 0x4a));
        painter.drawEllipse(box);
    } else if (name == QStringLiteral("triangle")) {
        painter.setBrush(QColor(0x3f, 0xa0, 0x5a));
        painter.drawPolygon(
            QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
    } else if (name == QStringLiteral("square")) {
        painter.setBrush(QColor(0x3a, 0x7b, 0xd5));
        painter.drawRect(box.adjusted(2, 2, -2, -2));
    } else {
        throw ContentError(QStringLiteral("unknown shape \"%1\"").arg(name));
    }
}

} // namespace

// Draws rows of shape equations: each given row shows its computed result, and the question row
// ends in ?. Its value, computed the same way, must equal the stage's answer before anything is
// drawn.
void drawShapes(const PuzzleArea& area)
{
    QPainter& painter = area.canvas.painter();
    const QJsonObject values = area.puzzle.value(QStringLiteral("values")).toObject();
    QList<QStringList> rows;
    for (const QJsonValue& equation : area.puzzle.value(QStringLiteral("equations")).toArray()) {
        rows.append(stringsOf(equation));
    }
    const QStringList question = stringsOf(area.puzzle.value(QStringLiteral("question")));
    expectSolution(QString::number(evaluate(question, values)), area.answer);
    rows.append(question);

    const int top = drawIntro(area, 22);
    // Rows share the height under the intro evenly, capped at 84, e.g. 300 pixels for 4 rows gives
    // 75; shapes are 16 pixels shorter than the row.
    const int rowHeight = std::min(84, (area.box.bottom() - top) / static_cast<int>(rows.size()));
    const int shape = rowHeight - 16;
    const QFont font = fontOf(Face::SansBold, shape * 3 / 4);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Only the last row, the question, shows ? in place of a result.
        const bool asked = r + 1 == rows.size();
        QStringList tokens = rows[r];
        tokens << QStringLiteral("=")
               << (asked ? QStringLiteral("?") : QString::number(evaluate(rows[r], values)));
        // Shapes take a square cell as wide as they are tall; text tokens take their width in the
        // font.
        const auto widthOf = [&](const QString& token) {
            return values.contains(token) ? shape : QFontMetrics(font).horizontalAdvance(token);
        };
        const int gap = shape / 3;
        // Starting at -gap leaves one gap fewer than tokens, so the row is centred exactly.
        int width = -gap;
        for (const QString& token : tokens) {
            width += widthOf(token) + gap;
        }
        int x = area.box.center().x() - width / 2;
        const int y = top + static_cast<int>(r) * rowHeight + 8;
        for (const QString& token : tokens) {
            const QRect cell(x, y, widthOf(token), shape);
            if (values.contains(token)) {
                drawShape(painter, token, cell);
            } else {
                const bool mark = asked && token == QStringLiteral("?");
                area.canvas.drawText(cell, token, font, mark ? palette::question : palette::ink,
                                     Qt::AlignCenter);
            }
            x += cell.width() + gap;
        }
    }
}

// Draws the terms as square tiles, one of them the ? asked for, with an optional hint below; the
// answer is not checked against the terms.
void drawSequence(const PuzzleArea& area)
{
    const QStringList terms = textsOf(area.puzzle, QStringLiteral("terms"));
    // count matches whole items, so "?" must be a term on its own.
    if (terms.count(QStringLiteral("?")) != 1) {
        throw ContentError(QStringLiteral("a sequence needs exactly one \"?\""));
    }
    const QString hint = area.puzzle.value(QStringLiteral("hint")).toString();
    const QFont hintFont = fontOf(Face::Sans, 22);
    const int hintGap = 24;
    const int hintSpace =
        hint.isEmpty() ? 0 : hintGap + Canvas::textHeight(area.box.width(), hint, hintFont);
    const int count = static_cast<int>(terms.size());
    const int gap = 10;
    // One row, or two where that makes the tiles larger, so that the row fills the picture.
    const auto sideFor = [&](int rows) {
        // Each side is the smallest of 160, the width share and the height share. E.g. 8 terms in
        // a 900 × 300 box without a hint: one row gives min(160, 830 / 8 = 103, 300) = 103. Two
        // rows give min(160, 870 / 4 = 217, 290 / 2 = 145) = 145, so two rows are chosen.
        const int perRow = (count + rows - 1) / rows;
        return std::min({160, (area.box.width() - gap * (perRow - 1)) / perRow,
                         (area.box.height() - hintSpace - gap * (rows - 1)) / rows});
    };
    const int rows = sideFor(2) > sideFor(1) ? 2 : 1;
    const int side = sideFor(rows);
    const int perRow = (count + rows - 1) / rows;
    const int height = rows * side + (rows - 1) * gap;
    // The tiles and the hint are centred vertically as one block.
    const int top = area.box.center().y() - (height + hintSpace) / 2;
    // terms is never empty here, since textsOf throws on an empty list, so max_element always
    // points at a term.
    const auto longest =
        std::max_element(terms.begin(), terms.end(), [](const auto& a, const auto& b) {
            return a.size() < b.size();
        })->size();
    // Terms longer than two characters get 9/25 of the side instead of 12/25, e.g. side 145 gives
    // 52 or 69.
    const QFont font = fontOf(Face::SansBold, side * (longest > 2 ? 9 : 12) / 25);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A shorter last row is centred on its own, e.g. 7 terms in two rows put 4 above and 3
        // below.
        const int inRow = std::min(perRow, count - row * perRow);
        const int x = area.box.center().x() - (inRow * side + (inRow - 1) * gap) / 2 +
                      i % perRow * (side + gap);
        const bool asked = terms[i] == QStringLiteral("?");
        area.canvas.drawTile(QRectF(x, top + row * (side + gap), side, side), terms[i], font,
                             asked ? palette::question : area.accent, palette::onColour, 10);
    }
    if (!hint.isEmpty()) {
        area.canvas.drawText(
            QRect(area.box.left(), top + height + hintGap, area.box.width(), hintSpace - hintGap),
            hint, hintFont, palette::muted, Qt::AlignHCenter);
    }
}

// Checks that the grid is a magic square and that its ? cell holds the answer, then draws it under
// the intro. grid and shown each hold n rows of n space-separated cells.
void drawMagicSquare(const PuzzleArea& area)
{
    const QStringList grid = textsOf(area.puzzle, QStringLiteral("grid"));
    const QStringList shown = textsOf(area.puzzle, QStringLiteral("shown"));
    const int n = static_cast<int>(grid.size());
    QList<QList<int>> values;
    QList<QStringList> masks;
    for (int r = 0; r < n; ++r) {
        QList<int> row;
        for (const QString& cell : grid[r].split(QLatin1Char(' '))) {
            // toInt turns a cell that is not a number into 0.
            row.append(cell.toInt());
        }
        values.append(row);
        // A missing mask row splits into a single empty cell, so the size check fails for it
        // unless n is 1.
        masks.append(shown.value(r).split(QLatin1Char(' ')));
        if (row.size() != n || masks[r].size() != n) {
            throw ContentError(QStringLiteral("the square's rows must have %1 cells").arg(n));
        }
    }
    int sum = 0;
    // lines holds the n row sums, then the n column sums, then the main and the anti diagonal: 2n
    // + 2 sums that must all equal the first row's.
    QList<int> lines(2 * n + 2, 0);
    QString asked;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            lines[r] += values[r][c];
            lines[n + c] += values[r][c];
            lines[2 * n] += r == c ? values[r][c] : 0;
            lines[2 * n + 1] += r + c == n - 1 ? values[r][c] : 0;
            // With several ? cells, the last in reading order is the one compared with the answer.
            if (masks[r][c] == QStringLiteral("?")) {
                asked = QString::number(values[r][c]);
            }
        }
    }
    sum = lines.first();
    if (std::any_of(lines.begin(), lines.end(), [sum](int line) { return line != sum; })) {
        throw ContentError(QStringLiteral("the square is not magic"));
    }
    expectSolution(asked, area.answer);

    const int top = drawIntro(area, 22) + 8;
    // Cells are square, capped at 130 pixels, and sized so the n × n grid fits both under the
    // intro and across the box.
    const int side = std::min({130, (area.box.bottom() - top - 8) / n, area.box.width() / n});
    const int left = area.box.center().x() - n * side / 2;
    const QFont font = fontOf(Face::SansBold, side / 2);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QString& mask = masks[r][c];
            const bool isAsked = mask == QStringLiteral("?");
            // The mask x shows the number, ? shows a question mark, and any other mask leaves the
            // cell blank.
            const QString text = mask == QStringLiteral("x") ? QString::number(values[r][c])
                                 : isAsked                   ? QStringLiteral("?")
                                                             : QString();
            // Given numbers on the stage's colour, unknown cells dark: none looks empty.
            area.canvas.drawTile(QRectF(left + c * side, top + r * side, side, side), text, font,
                                 isAsked          ? palette::question
                                 : text.isEmpty() ? palette::hidden
                                                  : area.accent,
                                 palette::onColour, 0);
        }
    }
}

// Builds the pyramid upward from the base, each brick the sum of the two below it. A base of 1 2 3
// gives 3 5 and then the apex 8, which must be the answer.
void drawPyramid(const PuzzleArea& area)
{
    QList<QList<int>> rows{numbersOf(area.puzzle, QStringLiteral("base"))};
    const int n = static_cast<int>(rows.first().size());
    while (rows.last().size() > 1) {
        const QList<int>& below = rows.last();
        QList<int> row;
        for (qsizetype i = 0; i + 1 < below.size(); ++i) {
            row.append(below[i] + below[i + 1]);
        }
        rows.append(row);
    }
    expectSolution(QString::number(rows.last().first()), area.answer);

    QList<QList<bool>> visible;
    for (int r = 0; r < n; ++r) {
        // Row r has n - r bricks; only the base starts visible, the rows above start hidden.
        visible.append(QList<bool>(n - r, r == 0));
    }
    const auto setVisible = [&visible, n](int row, int position, bool shown) {
        // Positions in row r run from 0 to n - r - 1; anything outside throws rather than writing
        // past the row.
        if (row < 0 || row >= n || position < 0 || position >= n - row) {
            throw ContentError(
                QStringLiteral("the pyramid has no brick %1 in row %2").arg(position).arg(row));
        }
        visible[row][position] = shown;
    };
    // Base bricks listed here are hidden, and bricks listed in shownAbove are revealed, row 0
    // being the base.
    for (int hidden : numbersOf(area.puzzle, QStringLiteral("hiddenInBase"))) {
        setVisible(0, hidden, false);
    }
    for (const QJsonValue& cell : area.puzzle.value(QStringLiteral("shownAbove")).toArray()) {
        const QJsonObject at = cell.toObject();
        setVisible(numberOf(at, QStringLiteral("row")), numberOf(at, QStringLiteral("position")),
                   true);
    }

    const int top = drawIntro(area, 22);
    const int width = std::min(106, area.box.width() / n);
    const int height = std::min(76, (area.box.bottom() - top - 8) / n);
    const QFont font = fontOf(Face::SansBold, height / 2);
    // bottom centres the n rows in the space under the intro; row r sits r + 1 brick heights above
    // it.
    const int bottom = (top + area.box.bottom() + n * height) / 2;
    for (int r = 0; r < n; ++r) {
        const int left = area.box.center().x() - (n - r) * width / 2;
        for (int i = 0; i < n - r; ++i) {
            // The apex always shows ?, even if shownAbove names it.
            const bool apex = r == n - 1;
            const QString text = apex            ? QStringLiteral("?")
                                 : visible[r][i] ? QString::number(rows[r][i])
                                                 : QString();
            area.canvas.drawTile(QRectF(left + i * width, bottom - (r + 1) * height, width, height),
                                 text, font,
                                 apex             ? palette::question
                                 : text.isEmpty() ? palette::hidden
                                                  : area.accent,
                                 palette::onColour, 4);
        }
    }
}

// Draws the board with cells 1 to 64 in rows of eight, cell k holding 2^(k-1) grains. The first
// filledCells cells show their grains and the asked cell shows a question mark.
void drawChessboard(const PuzzleArea& area)
{
    // The question is the grains on every cell up to the asked one: reached by spotting that
    // the first n cells hold one grain less than cell n + 1, not by doubling twenty times.
    const int asked = numberOf(area.puzzle, QStringLiteral("cell"));
    const int filled = numberOf(area.puzzle, QStringLiteral("filledCells"));
    // The bound of 63 keeps 2^asked - 1 inside quint64, e.g. asked 20 gives 1048575.
    if (asked < 1 || asked > 63) {
        throw ContentError(
            QStringLiteral("the asked cell must be on the board, short of the last"));
    }
    expectSolution(QString::number((quint64(1) << asked) - 1), area.answer);

    QPainter& painter = area.canvas.painter();
    int top = drawIntro(area, 18);
    // drawText's result is added to top, so the board starts 8 pixels below the question line.
    top += area.canvas.drawText(area.box.adjusted(0, top - area.box.top(), 0, 0),
                                textOf(area.puzzle, QStringLiteral("question")),
                                fontOf(Face::SansBold, 18), area.accent, Qt::AlignHCenter) +
           8;
    // Squares are capped at 60 pixels and sized so all eight rows fit below the text.
    const int side = std::min(60, (area.box.bottom() - top) / 8);
    const QRect board(area.box.center().x() - 4 * side, top, 8 * side, 8 * side);
    const QFont small = fontOf(Face::Sans, kSmallestText);
    // The grain text grows with the square but never below kSmallestText.
    const QFont grains = fontOf(Face::SansBold, std::max(kSmallestText, side * 3 / 10));
    for (int cell = 1; cell <= 64; ++cell) {
        const int row = (cell - 1) / 8;
        const int column = (cell - 1) % 8;
        const QRect square(board.left() + column * side, board.top() + row * side, side, side);
        painter.setPen(Qt::NoPen);
        // Cells up to the asked one are green, the ones to count; the rest are wood. row + column
        // parity gives the chequer.
        const bool counted = cell <= asked;
        // Wood and green of a middle lightness: a white-ish cell read as a field.
        painter.setBrush(
            counted
                ? ((row + column) % 2 == 0 ? QColor(0x9c, 0xd0, 0x8f) : QColor(0x6f, 0xb0, 0x66))
                : ((row + column) % 2 == 0 ? QColor(0xdb, 0xb8, 0x8a) : QColor(0xb8, 0x8a, 0x5e)));
        painter.drawRect(square);
        if (cell <= filled) {
            // The grain number is shifted 12 pixels down, away from the cell number drawn into the
            // same square afterwards.
            area.canvas.drawText(square.adjusted(0, 12, 0, 0), QString::number(1 << (cell - 1)),
                                 grains, palette::ink, Qt::AlignCenter);
        } else if (cell == asked) {
            // A mark on the cell, below its number, rather than a frame that reads as a field.
            const qreal radius = side * 0.27;
            const QPointF centre(square.center().x() + 0.5, square.top() + side * 0.62);
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette::question);
            painter.drawEllipse(centre, radius, radius);
            area.canvas.drawText(
                QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toRect(),
                QStringLiteral("?"), fontOf(Face::SansBold, side * 2 / 5), palette::onColour,
                Qt::AlignCenter);
        }
        area.canvas.drawText(square.adjusted(3, 0, 0, 0), QString::number(cell), small,
                             palette::ink);
    }
    // The frame is drawn last so it lies over the cells' edges.
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(board);
}

namespace {

// The hint for one guess: its digits in their place and its digits that are in the code elsewhere;
// == lets two hints be compared whole.
struct Feedback
{
    int inPlace = 0;
    int elsewhere = 0;
    bool operator==(const Feedback&) const = default;
};

// Indexes code by guess positions, so the guess may not be longer than the code, as drawCodeLock
// checks. E.g. guess 1234 against code 1325 gives 1 in place and 2 elsewhere.
Feedback feedbackOf(const QString& guess, const QString& code)
{
    Feedback feedback;
    for (qsizetype i = 0; i < guess.size(); ++i) {
        if (guess[i] == code[i]) {
            ++feedback.inPlace;
        } else if (code.contains(guess[i])) {
            ++feedback.elsewhere;
        }
    }
    return feedback;
}

// Every code of distinct digits that gives the same hints as the answer.
QStringList codesMatching(const QStringList& guesses, const QString& answer)
{
    QList<Feedback> hints;
    for (const QString& guess : guesses) {
        hints.append(feedbackOf(guess, answer));
    }
    QStringList matches;
    const QString digits = QStringLiteral("0123456789");
    const auto length = answer.size();
    // Extends each prefix by each digit it lacks until the answer's length, e.g. length 3 gives 10
    // × 9 × 8 = 720 candidates.
    QStringList candidates{QString()};
    for (qsizetype position = 0; position < length; ++position) {
        QStringList longer;
        for (const QString& start : candidates) {
            for (QChar digit : digits) {
                if (!start.contains(digit)) {
                    longer.append(start + digit);
                }
            }
        }
        candidates = longer;
    }
    // A candidate is kept only when every guess gets the same hint from it as from the answer.
    for (const QString& code : candidates) {
        bool fits = true;
        for (qsizetype i = 0; fits && i < guesses.size(); ++i) {
            fits = feedbackOf(guesses[i], code) == hints[i];
        }
        if (fits) {
            matches.append(code);
        }
    }
    return matches;
}

// Draws count circles in a row from the centre at, each 2.6 radii right of the one before.
void drawMarks(QPainter& painter, QPointF at, int count, qreal radius, bool filled)
{
    for (int i = 0; i < count; ++i) {
        painter.setPen(QPen(palette::ink, 2.5));
        painter.setBrush(filled ? QBrush(palette::ink) : QBrush(Qt::NoBrush));
        painter.drawEllipse(at, radius, radius);
        at.rx() += radius * 2.6;
    }
}

} // namespace

// Draws the lock puzzle: rows of guesses with their hint marks and a legend. First it proves that
// the hints leave exactly one code of distinct digits, the stage's answer.
void drawCodeLock(const PuzzleArea& area)
{
    const QStringList guesses = textsOf(area.puzzle, QStringLiteral("guesses"));
    for (const QString& guess : guesses) {
        if (guess.size() != area.answer.size()) {
            throw ContentError(
                QStringLiteral("the guess %1 is not as long as the code").arg(guess));
        }
    }
    const QStringList matches = codesMatching(guesses, area.answer);
    // Comparing with the one-item list demands a unique solution; the message lists every code
    // that fits.
    if (matches != QStringList{area.answer}) {
        throw ContentError(QStringLiteral("the hints fit the codes %1").arg(matches.join(u' ')));
    }

    QPainter& painter = area.canvas.painter();
    const int top = drawIntro(area, 22) + 4;
    const int rows = static_cast<int>(guesses.size());
    // Tiles are capped at 58 pixels, and each row takes side + 8 pixels of the height under the
    // intro.
    const int side = std::min(58, (area.box.bottom() - top) / rows - 8);
    const QFont digitFont = fontOf(Face::MonoBold, side * 3 / 5);
    const int left = area.box.left() + 30;
    // The marks start 30 pixels past a guess's last tile; the legend starts 200 pixels after that.
    const int marksLeft = left + static_cast<int>(area.answer.size()) * (side + 6) + 30;
    for (int r = 0; r < rows; ++r) {
        const int y = top + r * (side + 8);
        for (qsizetype i = 0; i < guesses[r].size(); ++i) {
            area.canvas.drawTile(QRectF(left + i * (side + 6), y, side, side), guesses[r][i],
                                 digitFont, area.accent, palette::onColour, 6);
        }
        const Feedback hint = feedbackOf(guesses[r], area.answer);
        const qreal radius = side / 5.0;
        const QPointF start(marksLeft + radius, y + side / 2.0);
        drawMarks(painter, start, hint.inPlace, radius, true);
        // The hollow marks go on where the filled ones stop.
        drawMarks(painter, start + QPointF(hint.inPlace * radius * 2.6, 0), hint.elsewhere, radius,
                  false);
        // A guess with no digit of the code gets a line of text, since it would otherwise show no
        // mark.
        if (hint.inPlace + hint.elsewhere == 0) {
            area.canvas.drawText(QRect(marksLeft, y, 190, side),
                                 QStringLiteral("ни одной цифры кода"), fontOf(Face::Sans, 18),
                                 palette::ink, Qt::AlignVCenter);
        }
    }
    const int legendLeft = marksLeft + 200;
    const QRect legend(legendLeft, top, area.box.right() - legendLeft, rows * (side + 8));
    area.canvas.drawText(legend, textsOf(area.puzzle, QStringLiteral("legend")).join(u"\n\n"),
                         fontOf(Face::Sans, 18), palette::ink, Qt::AlignLeft | Qt::AlignVCenter);
}

// Draws the riddle's lines fitted into the box, with an optional calendar page on the left showing
// the calendar text below a coloured band.
void drawRiddle(const PuzzleArea& area)
{
    QRect text = area.box;
    const QString calendar = area.puzzle.value(QStringLiteral("calendar")).toString();
    if (!calendar.isEmpty()) {
        QPainter& painter = area.canvas.painter();
        // The page is as tall as the box allows, up to 230 pixels, and 0.85 times as wide; its
        // band takes the top 0.28 of it.
        const int side = std::min(area.box.height() - 8, 230);
        const QRectF page(area.box.left() + 10, area.box.center().y() - side / 2.0, side * 0.85,
                          side);
        painter.setPen(QPen(palette::ink, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(page, 8, 8);
        QPainterPath band;
        band.addRoundedRect(QRectF(page.left(), page.top(), page.width(), side * 0.28), 8, 8);
        painter.fillPath(band, palette::question);
        area.canvas.drawText(page.adjusted(0, side * 0.28, 0, 0).toRect(), calendar,
                             fontOf(Face::SansBold, side * 2 / 5), palette::ink, Qt::AlignCenter);
        // The text then starts 24 pixels right of the page.
        text.setLeft(static_cast<int>(page.right()) + 24);
    }
    area.canvas.drawFittedText(text, textsOf(area.puzzle, QStringLiteral("lines")).join(u'\n'),
                               Face::Sans, 30, palette::ink, Qt::AlignHCenter | Qt::AlignVCenter);
}

void drawPairSums(const PuzzleArea& area)
{
    // Five weights, shown only by the sums of every pair. The solver's path: all ten sums hold
    // each weight four times; the smallest sum is the two lightest, the largest the two
    // heaviest, so the middle weight is what the total leaves; the second largest sum is the
    // middle weight and the heaviest. With five weights no other set gives the same sums.
    QList<int> weights = numbersOf(area.puzzle, QStringLiteral("weights"));
    const QList<int> shown = numbersOf(area.puzzle, QStringLiteral("sums"));
    // Weights are sorted only to build the sums; shown keeps its order for the tiles, and its
    // sorted copy is compared with the built sums.
    std::sort(weights.begin(), weights.end());
    QList<int> sums;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        for (qsizetype j = i + 1; j < weights.size(); ++j) {
            sums.append(weights[i] + weights[j]);
        }
    }
    std::sort(sums.begin(), sums.end());
    QList<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    // adjacent_find on the sorted list finds equal neighbours, i.e. a sum that appears twice.
    if (weights.size() != 5 || sorted != sums ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        throw ContentError(
            QStringLiteral("\"sums\" must be the ten different sums of five weights' pairs"));
    }
    // The answer is worked out along that path, from the sums alone.
    const int total = std::accumulate(sorted.begin(), sorted.end(), 0) / 4;
    const int middle = total - sorted.first() - sorted.last();
    const int heaviest = sorted[8] - middle;
    // The example shows the answer's form, so the answer is worked out in that form: as many
    // decimals as the example has, and the example's unit. A point, never a comma, so that no
    // solver reads the example as a whole number or writes a comma.
    const QString example = textOf(area.puzzle, QStringLiteral("example"));
    // The groups catch the digits after the point and the space with the unit, e.g. "2.50 kg"
    // gives two decimals and " kg".
    static const QRegularExpression form(QStringLiteral("^[0-9]+\\.([0-9]+)( \\S+)$"));
    const QRegularExpressionMatch parts = form.match(example);
    if (!parts.hasMatch()) {
        throw ContentError(
            QStringLiteral("the example is a number with a point, a space, its unit"));
    }
    // With heaviest 16, scale 10 and that example, the expected answer is "1.60 kg".
    expectSolution(
        QString::number(double(heaviest) / numberOf(area.puzzle, QStringLiteral("scale")), 'f',
                        static_cast<int>(parts.capturedLength(1))) +
            parts.captured(2),
        area.answer);

    // The text, the ten sums as two rows of scale readings, and the example of the answer's
    // form written as it is typed, spread down the picture.
    const QString text = textOf(area.puzzle, QStringLiteral("text"));
    const QFont textFont = fontOf(Face::Sans, 22);
    // The text's height is measured at the box width, so spreadDown can place the text, the tiles
    // and the example line.
    const int textHeight = Canvas::textHeight(area.box.width(), text, textFont, Qt::AlignHCenter);
    // Ten sums in two rows give five columns; tiles are capped at 128 pixels wide.
    const int columns = static_cast<int>(shown.size()) / 2;
    const int gap = 16;
    const int tileWidth = std::min(128, (area.box.width() - (columns - 1) * gap) / columns);
    const int tileHeight = 74;
    const int tilesHeight = 2 * tileHeight + gap;
    const QString exampleLine = textOf(area.puzzle, QStringLiteral("exampleText"));
    const QFont exampleFont = fontOf(Face::Sans, 22);
    const QFont typedFont = fontOf(Face::MonoBold, 30);
    const int exampleHeight = QFontMetrics(typedFont).height() + 8;
    const QList<int> tops = spreadDown(area.box, {textHeight, tilesHeight, exampleHeight});

    area.canvas.drawText(QRect(area.box.left(), tops[0], area.box.width(), textHeight), text,
                         textFont, palette::ink, Qt::AlignHCenter | Qt::AlignTop);
    const QFont font = fontOf(Face::MonoBold, 34);
    // Tiles fill row by row: i % columns is the column and i / columns the row.
    const int tilesLeft = area.box.center().x() - (columns * tileWidth + (columns - 1) * gap) / 2;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        area.canvas.drawTile(QRectF(tilesLeft + i % columns * (tileWidth + gap),
                                    tops[1] + i / columns * (tileHeight + gap), tileWidth,
                                    tileHeight),
                             QString::number(shown[i]), font, area.accent, palette::onColour, 8);
    }
    // The example in the typed form: the same face as the field's own, with its space and unit.
    const QFontMetrics lead(exampleFont);
    const QFontMetrics typed(typedFont);
    const QString leadText = exampleLine + QLatin1Char(' ');
    // The lead text and the example are measured in their own fonts, so the joined line is centred
    // as one.
    const int lineWidth = lead.horizontalAdvance(leadText) + typed.horizontalAdvance(example);
    const int x = area.box.center().x() - lineWidth / 2;
    area.canvas.drawText(QRect(x, tops[2], lead.horizontalAdvance(leadText) + 2, exampleHeight),
                         leadText, exampleFont, palette::ink, Qt::AlignLeft | Qt::AlignVCenter);
    // The example starts where the lead text's width ends, in the accent colour.
    area.canvas.drawText(QRect(x + lead.horizontalAdvance(leadText), tops[2],
                               typed.horizontalAdvance(example) + 2, exampleHeight),
                         example, typedFont, area.accent, Qt::AlignLeft | Qt::AlignVCenter);
}
