#!/usr/bin/env python3
"""Writes result files as a city's contest leaves them: FILES files res_loc_<school>.txt of
LINES lines each, Windows-1251 with CR LF, into FOLDER. The same arguments give the same bytes.
With --every-shape the lines take every shape schools write: names with digits, teams of several
names, a name typed with a double space, bare class numbers and schools named in words.

Usage: generate-results.py [--every-shape] FOLDER [FILES [LINES]]   (defaults: 200 files of 5000
lines)
"""
import pathlib
import random
import sys

SURNAMES = ("Иванов Кузнецов Смирнов Попов Васильев Петров Соколов Михайлов Новиков Фёдоров "
            "Морозов Волков Алексеев Лебедев Семёнов Егоров Павлов Козлов Степанов Николаев "
            "Орлов Андреев Макаров Никитин Захаров Зайцев Соловьёв Борисов Яковлев Григорьев").split()
FIRST_NAMES = ("Анна Мария Елена Ольга Дарья Алина Ксения Полина Ирина Юлия Иван Пётр Алексей "
               "Дмитрий Сергей Андрей Максим Артём Кирилл Никита Егор Илья Роман Олег").split()


def person(rng):
    surname = rng.choice(SURNAMES)
    first = rng.choice(FIRST_NAMES)
    # A woman's surname ends in "а" in these lists' forms.
    if first.endswith(("а", "я")) and not surname.endswith("а"):
        surname += "а"
    return f"{surname} {first}"


SCHOOL_WORDS = ("Гимназия №{}", "Лицей {}", "СОШ №{} им. Пушкина", "Школа-интернат {}")


def every_shape_names(rng):
    names = [person(rng) for _ in range(rng.choice((1, 1, 2, 3)))]
    roll = rng.random()
    if roll < 0.2:
        names[0] += f" {rng.randint(1, 30)}"
    elif roll < 0.35:
        names[0] = names[0].replace(" ", "  ", 1)
    elif roll < 0.45:
        names[0] = f"Команда {rng.randint(1, 9)}"
    return ", ".join(names)


def line(rng, school, every_shape=False):
    if every_shape:
        names = every_shape_names(rng)
        school_class = str(rng.randint(1, 11)) + rng.choice(("", "", "", "", "а", "б", "-в"))
    else:
        names = ", ".join(person(rng) for _ in range(1 if rng.random() < 0.97 else 2))
        school_class = str(rng.randint(1, 11)) + rng.choice(("", "", "", "а", "б"))
    head = f"{names}  {school_class}  {school}"
    roll = rng.random()
    if roll < 0.03:
        return head + " - Зельтир не начат"
    if roll < 0.25:
        return head + f"  Этап №Зельтир завершен  Время: {clock(rng, 1200, 3599)} досрочно"
    stage = rng.randint(1, 20)
    if roll < 0.45:
        return head + f"  Этап №{stage}  Время: {clock(rng, 3000, 3599)}    Время истекло!"
    return head + f"  Этап №{stage}  Время: {clock(rng, stage * 60, 3599)} досрочно"


def clock(rng, low, high):
    seconds = rng.randint(low, high)
    return f"{seconds // 3600:02}:{seconds // 60 % 60:02}:{seconds % 60:02}"


def main():
    arguments = sys.argv[1:]
    every_shape = "--every-shape" in arguments
    if every_shape:
        arguments.remove("--every-shape")
    folder = pathlib.Path(arguments[0])
    files = int(arguments[1]) if len(arguments) > 1 else 200
    lines = int(arguments[2]) if len(arguments) > 2 else 5000
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(2013)
    for number in range(1, files + 1):
        if every_shape:
            school = rng.choice(SCHOOL_WORDS).format(number) if number % 2 else str(number)
        else:
            school = str(number) if number % 10 else f"{number} лицей"
        text = "".join(line(rng, school, every_shape) + "\r\n" for _ in range(lines))
        (folder / f"res_loc_{school}.txt").write_bytes(text.encode("cp1251"))


if __name__ == "__main__":
    main()
