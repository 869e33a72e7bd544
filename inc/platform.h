// Host platform services: project, command prompt, UI commands, file dialogs, parameter store, string,
// file and directory utilities, interpolation, number and text helpers, runtime functions.
#pragma once

#include "platform/algorithm.h"
#include "platform/cstring_text.h"
#include "platform/file_util.h"
#include "platform/json_file.h"
#include "platform/lib_param.h"
#include "platform/lib_platform.h"
#include "platform/number_text.h"
#include "platform/runtime.h"
#include "platform/string_util.h"
#include "platform/wide_text.h"
