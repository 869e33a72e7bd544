// The host's structural-model interface: database bracket, model elements, interaction.
#pragma once

#include "bek/model.h"
