// What the module sets up when its library is loaded: class records, member registrations, the ownership
// table of the document and the domain version, in one defined order (module/miru_system.cpp).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/MIRU_ScopedCall.h"

class KX_RTTI;

// Declares the classes that the document may own (the framework's version and time stamp, then the bases
// of components, sections, conductor loads, member hang-line programs, hang-line programs and
// load-combination parameters). A refused row raises an assertion and stops the declaration.
void MIRU_RTTI_OWN();
// Every class record of the module, built on the first call (at library load), in class-id table order.
const std::vector<const KX_RTTI*>& MIRU_ClassRecords();
// Sets the version of the module's domain to 1.5.0.0.
void MIRU_SetDomainVersion();

// The section kind names in the order of the section type mask bits 1, 2, 4, 8 and 16.
extern const std::array<std::wstring, 5> SectionTypeNames;
// The name of one kind bit (1, 2, 4, 8 or 16); empty for anything else.
std::wstring SectionTypeName(int kindBit);
