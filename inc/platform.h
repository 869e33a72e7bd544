// Host platform services: project, command prompt, UI commands, file dialogs, parameter store, string,
// file and directory utilities, interpolation, number and text helpers, runtime shims.
#pragma once

#include "platform/wide_text.h"
