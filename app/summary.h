// What miru-host tells at the end of the preprocessing and at the end of the run, from what the host holds.
//
// The host knows the module's objects only as the object framework does: by class name and member texts.
// A component is an object whose class registers the placement list "FrameID", whose text holds one
// record per placed copy: "GROUP,ELEMENT,...;". That member name and the record's leading group number
// are what the summary takes from the module's document layout, with the component's name (the member
// "FrameName") for the pieces of a model that falls apart; the counts of the model come from the host
// model alone.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace miru::app {

// "preprocessing: N load cases, N node loads, N combination templates": what the host model and the
// load-combination template library hold after the host's preprocessing message.
std::string preprocessingLine();

// The components of the module's document as they stand, per class in domain order.
struct ComponentCount {
    std::string className;
    int defined = 0;
    int placed = 0;  // placement records
    int missing = 0; // of those, records whose group the host model lacks or holds none of its elements of
    int empty = 0;   // records of no elements whose group the model drew (an empty column top)
};
std::vector<ComponentCount> countComponents();

// The summary lines: one per component class ("summary: CLASS: 2 defined, 2 placed", with "(1 names a
// group the model lacks)" and "(1 without elements)" when there are such records), then the model's
// ("summary: model: N nodes, N elements, N groups, N load cases, N node loads").
std::vector<std::string> summaryLines(const std::vector<ComponentCount>& components);

// The component of each placed group, as the document names it: "CLASS NAME" (the member "FrameName"),
// by the group numbers of its placement records.
std::map<int, std::string> componentsByGroup();

// When the model's elements fall into more than one piece (elements that share a node hang together):
// "summary: model falls into N separate pieces", then one line per piece, the piece with the lowest
// element id first, "summary: piece 1: 12 elements, groups 1, 2: MIRU_CirclePipeColumn GZ_1, ..."; no line
// for a model in one piece or without elements.
std::vector<std::string> pieceLines(const std::map<int, std::string>& components);

} // namespace miru::app
