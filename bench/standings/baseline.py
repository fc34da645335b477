#!/usr/bin/env python3
"""The floor the standings tool is measured against: the forty-line script an organiser would
write. One regular expression reads each line's tail, the runs are sorted as the tool sorts them,
and the places go out as CSV. It skips what the tool does beyond that (notes, repeated lines,
UTF-8 lines, messages per unread line).

Usage: baseline.py FOLDER > places.csv
"""
import csv
import pathlib
import re
import sys

TAIL = re.compile(r"(.*)  (.*)  (.*?)(?:  Этап №(Зельтир завершен|\d+)?  Время: "
                  r"(\d\d:\d\d:\d\d)? (досрочно|   Время истекло!)| - (Зельтир не начат))\r?")


def main():
    runs = []
    for path in sorted(pathlib.Path(sys.argv[1]).glob("res_loc_*.txt")):
        with open(path, encoding="cp1251", newline="") as lines:
            for line in lines:
                match = TAIL.fullmatch(line.rstrip("\n"))
                if match:
                    runs.append(match.groups())

    def key(run):
        stage, time = run[3], run[4] or "00:00:00"
        seconds = int(time[:2]) * 3600 + int(time[3:5]) * 60 + int(time[6:])
        if stage == "Зельтир завершен":
            return (0, 0, seconds)
        return (1, -int(stage), seconds) if stage else (2, 0, 0)

    runs.sort(key=key)
    out = csv.writer(sys.stdout, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    sys.stdout.write("\ufeff")
    out.writerow(["Место", "Имена", "Класс", "Школа", "Этап", "Время", "Статус", "Примечание"])
    place, last = 0, None
    for number, run in enumerate(runs, 1):
        if key(run) != last:
            place, last = number, key(run)
        status = (run[5] or run[6]).strip()
        out.writerow([place, run[0], run[1], run[2], run[3] or "", run[4] or "", status, ""])


if __name__ == "__main__":
    main()
