#pragma once

#include "ResultFileReader.h"

#include <string>
#include <vector>

namespace zeltir::standings {

// Reads every input: a file by itself, a folder as all its "res_loc_*.txt" files in name
// order. A file reached twice is read once. Inputs that are missing, unreadable, named like a
// result file but not a plain file (a folder, a pipe, a device, a link to one), or files whose
// name gives no school are errors.
ReadResult readInputs(const std::vector<std::string>& inputs);

} // namespace zeltir::standings
