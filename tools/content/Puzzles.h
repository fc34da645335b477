#pragma once

#include "Canvas.h"
#include "ContestDescription.h"

#include <QImage>
#include <QSize>

// The pixel size of each stage's picture: the stage windows are laid out around these.
QSize stagePictureSize(int stage);

// Draws the stage's picture: its title, the puzzle and the note on the answer's form. Throws
// ContentError when the puzzle's kind is unknown or the puzzle does not lead to the answer.
QImage drawStagePicture(const StageContent& stage);

// What a puzzle kind draws into: the box between the title and the note.
struct PuzzleArea
{
    Canvas& canvas;
    const QJsonObject& puzzle;
    const QString& answer;
    QRect box;
    QColor accent;
};

// The letter's place in the alphabet, counted from 1 whatever its case; throws ContentError
// when the alphabet lacks it.
int alphabetNumber(const QString& alphabet, QChar letter);

// The tops of blocks of the given heights spread down the box with equal gaps between and round
// them, so that a puzzle fills its picture.
QList<int> spreadDown(const QRect& box, const QList<int>& heights);

// Draws the puzzle's "text" across the top of the box; returns the y below it.
int drawIntro(const PuzzleArea& area, int pixels = 20);

// The kinds of puzzle, one function each.
void drawShapes(const PuzzleArea& area);
void drawSequence(const PuzzleArea& area);
void drawMagicSquare(const PuzzleArea& area);
void drawPyramid(const PuzzleArea& area);
void drawChessboard(const PuzzleArea& area);
void drawCodeLock(const PuzzleArea& area);
void drawRiddle(const PuzzleArea& area);
void drawPairSums(const PuzzleArea& area);

void drawSyllables(const PuzzleArea& area);
void drawWordLengths(const PuzzleArea& area);
void drawRebus(const PuzzleArea& area);
void drawCrossword(const PuzzleArea& area);
void drawLetterBoard(const PuzzleArea& area);
void drawAnagram(const PuzzleArea& area);

void drawKeyboard(const PuzzleArea& area);
void drawCaesar(const PuzzleArea& area);
void drawStepCipher(const PuzzleArea& area);
void drawGrille(const PuzzleArea& area);
void drawPhoneKeypad(const PuzzleArea& area);
void drawMorse(const PuzzleArea& area);
void drawPassword(const PuzzleArea& area);
