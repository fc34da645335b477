#pragma once

#include "WindowSetDriver.h"

#include <string>
#include <string_view>

// A participant's common steps, through any layer's driver.
namespace zeltir::behaviour {

// "Регистрация", the three fields, "Пройти зельтир": stage 1 is shown.
void registerAndStart(WindowSetDriver& program, std::string_view names,
                      std::string_view schoolClass, std::string_view school);
// Opens the stages before `stage` with the master code, each reached with the clock at
// `clockWhenReached`.
void reachStage(WindowSetDriver& program, int stage, std::string_view clockWhenReached);

// Stage 1's "Далее" on a check that fails: the messages it shows. The driver makes the check
// fail.
std::vector<MessageSeen> reportOfFailedCheck(WindowSetDriver& program);

// The Windows-1251 bytes of one result line.
std::string resultLine(std::string_view utf8);

} // namespace zeltir::behaviour
