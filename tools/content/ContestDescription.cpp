/*
 * Loads the contest description from a JSON file and provides readers for required members of JSON
 * objects. Each reader turns a missing or mistyped member into a ContentError whose message names
 * the key. readContestDescription parses the file and takes the title and finish objects. It then
 * takes exactly kStageCount stages, each of which must carry its position counted from 1. Puzzle
 * objects stay raw JSON; the puzzle drawers read them through textOf, textsOf, numberOf and
 * numbersOf and check their results with expectSolution.
 */
#include "ContestDescription.h"

#include "StageTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using zeltir::kStageCount;

// Only an absent key throws; a member present as JSON null is returned, and toObject or toArray on
// it gives an empty value.
QJsonValue memberOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        throw ContentError(QStringLiteral("\"%1\" is missing").arg(key));
    }
    return value;
}

} // namespace

ContestDescription readContestDescription(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ContentError(QStringLiteral("cannot read %1").arg(path));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw ContentError(
            QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    }
    // A top level that is not an object gives an empty object here, so the failure surfaces as the
    // missing "title".
    const QJsonObject root = document.object();
    ContestDescription contest;
    contest.title = memberOf(root, QStringLiteral("title")).toObject();
    contest.finish = memberOf(root, QStringLiteral("finish")).toObject();
    const QJsonArray stages = memberOf(root, QStringLiteral("stages")).toArray();
    // Checking the count first keeps stages.at(i) in range in the loop.
    if (stages.size() != kStageCount) {
        throw ContentError(QStringLiteral("the description must list %1 stages").arg(kStageCount));
    }
    for (int i = 0; i < kStageCount; ++i) {
        const QJsonObject stage = stages.at(i).toObject();
        StageContent content;
        content.number = numberOf(stage, QStringLiteral("stage"));
        // The entry at index i must say i + 1, e.g. the third entry must say 3.
        if (content.number != i + 1) {
            throw ContentError(QStringLiteral("stage %1 is out of order").arg(i + 1));
        }
        content.answer = textOf(stage, QStringLiteral("answer"));
        content.puzzle = memberOf(stage, QStringLiteral("puzzle")).toObject();
        contest.stages.append(content);
    }
    return contest;
}

QString textOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = memberOf(object, key);
    if (!value.isString()) {
        throw ContentError(QStringLiteral("\"%1\" must be a text").arg(key));
    }
    return value.toString();
}

// Only an empty list throws, which includes an absent array or a member that is not an array.
QStringList textsOf(const QJsonObject& object, const QString& key)
{
    QStringList texts;
    for (const QJsonValue& item : memberOf(object, key).toArray()) {
        texts.append(item.toString());
    }
    if (texts.isEmpty()) {
        throw ContentError(QStringLiteral("\"%1\" must list texts").arg(key));
    }
    return texts;
}

int numberOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = memberOf(object, key);
    if (!value.isDouble()) {
        throw ContentError(QStringLiteral("\"%1\" must be a number").arg(key));
    }
    return value.toInt();
}

// Unlike textsOf, an empty array is accepted and gives an empty list.
QList<int> numbersOf(const QJsonObject& object, const QString& key)
{
    QList<int> numbers;
    for (const QJsonValue& item : memberOf(object, key).toArray()) {
        numbers.append(item.toInt());
    }
    return numbers;
}

// The comparison is exact and case-sensitive, so "12" and "12 " differ.
void expectSolution(const QString& solution, const QString& answer)
{
    if (solution != answer) {
        throw ContentError(
            QStringLiteral("the puzzle leads to \"%1\", not to \"%2\"").arg(solution, answer));
    }
}
