#pragma once

#include "CheckRun.h"

namespace zeltir::check {

// The screen as the Qt windows would be laid out on it, by the window layer's own measures and
// the program's fit rule; not found where Qt has no screen. Needs the QGuiApplication.
LayerFacts qtLayerFacts();

} // namespace zeltir::check
