// The host's docking bars (QControlBar and its window functions) and interaction manager.
#pragma once

#include "win.h"
#include "dock/dock.h"
