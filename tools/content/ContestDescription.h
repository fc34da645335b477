#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A fault in the contest description, or a puzzle whose solution is not its stage's answer.
class ContentError : public std::runtime_error
{
  public:
    explicit ContentError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

struct StageContent
{
    int number = 0;
    QString answer;
    QJsonObject puzzle;
};

struct ContestDescription
{
    QJsonObject title;
    QJsonObject finish;
    QList<StageContent> stages;
};

// Reads the description; throws ContentError when it lacks a part or lists the stages wrongly.
ContestDescription readContestDescription(const QString& path);

// Required members of a puzzle object; each throws ContentError naming the missing key.
QString textOf(const QJsonObject& object, const QString& key);
QStringList textsOf(const QJsonObject& object, const QString& key);
int numberOf(const QJsonObject& object, const QString& key);
QList<int> numbersOf(const QJsonObject& object, const QString& key);

// Throws unless the solution a puzzle leads to is exactly the stage's answer.
void expectSolution(const QString& solution, const QString& answer);
