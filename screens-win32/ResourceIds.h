#pragma once

// Identifiers of the program's own resources; the resource script includes this file too.
#define ZELTIR_ICON_ID 1
