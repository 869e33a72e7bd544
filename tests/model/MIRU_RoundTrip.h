// The document round trip that every persistent class goes through: rows of one table, one per class.
//
// A row makes one object of its class in the document and names, for every registered member of the class
// and its ancestors, a text that differs from the text of the freshly made object. The test stores the
// texts through the members' readers, checks that every member writes its text back unchanged, saves the
// document, clears it, reads it again and then expects the whole domain (objects, ids, owners, every member
// text of every object) to be as it was, with no reader refusing its stored text, and every object the row
// refers to to resolve to a live object of the same class.
//
// Add a row from the test file of the class (a static registration; rows run in class-id order):
//
//     const miru::testing::RoundTripRegistration kAColumnRow{{
//         MIRU_AColumn::RTTI(),
//         [] { return NewAColumnInDocument(); },
//         [](const KX_ID& self) -> miru::MemberTexts { return {{"FrameName", "RT"}, ...}; },
//         [](const KX_ID& self) { return std::vector<KX_ID>{...}; },  // may be left empty
//     }};
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kx.h"
#include "core/MIRU_Member.h"

namespace miru::testing {

struct RoundTripRow {
    RoundTripRow(const KX_RTTI* record_, std::function<KX_ID()> create_,
                 std::function<::miru::MemberTexts(const KX_ID&)> texts_,
                 std::function<std::vector<KX_ID>(const KX_ID&)> references_ = {},
                 std::vector<std::string> unset_ = {})
        : record(record_), create(std::move(create_)), texts(std::move(texts_)),
          references(std::move(references_)), unset(std::move(unset_)) {}

    // The class of the object the row makes.
    const KX_RTTI* record = nullptr;
    // Makes the object, and whatever it needs, in the document; the invalid id when that fails.
    std::function<KX_ID()> create;
    // One text for every registered member of the class and its ancestors, each differing from the text the
    // fresh object writes. Called once the object exists, so that ids of other objects can be named.
    std::function<::miru::MemberTexts(const KX_ID& self)> texts;
    // The objects the object refers to after the texts are stored (optional).
    std::function<std::vector<KX_ID>(const KX_ID& self)> references;
    // Members for which the row gives the fresh object's own text, because no other value can be had yet
    // (a class that the member refers to does not exist). Their texts still go through the round trip.
    std::vector<std::string> unset;
};

// Every registered row.
std::vector<RoundTripRow>& RoundTripRows();

struct RoundTripRegistration {
    explicit RoundTripRegistration(RoundTripRow row) { RoundTripRows().push_back(std::move(row)); }
};

} // namespace miru::testing
