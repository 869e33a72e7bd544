// The host object framework: objects, class records, ids, ownership, members and the document file.
#pragma once

#include "kx/kx_domain.h"
#include "kx/kx_host_classes.h"
#include "kx/kx_id.h"
#include "kx/kx_object.h"
#include "kx/kx_rtti.h"
