// The host's load-case template library: load-combination templates handed to the host for its analysis.
#pragma once

#include "pelmar/templates.h"
