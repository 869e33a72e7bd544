// Test access to the object framework: what the last document read or write reported, switches that make
// creation and writing fail, and a dump of the domain.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kx.h"

namespace host::kx {

// The message of the last failed DataToFile or FileToData; empty after a success.
const std::string& lastFileError();
// Member readers of the last FileToData that returned false: "Class id Member \"text\"".
const std::vector<std::string>& refusedReads();
// Objects the last FileToData skipped: "Class id: reason".
const std::vector<std::string>& skippedObjects();

// While set, CreateObject of the named class gives null (until reset or cleared).
void failCreation(const std::string& className, bool fail = true);
// While set, DataToFile fails after writing half of its temporary file.
void failWrites(bool fail);
// While set, FileToData parses every file with JsonCpp, without trying its own JSON reader first.
void readWithJsonCppOnly(bool only);

// A document read or write as it ended, told to the file observer after each DataToFile and FileToData.
// A DataToFile is also told before it writes anything: then `text` is the whole text it is about to put in
// place of the file (`ok` true, `objects` the count it holds), so that a file that belongs with the
// document can be made ready first; the event as the write ended follows as always.
struct FileEvent {
    bool reading = false;
    bool ok = false;
    std::string path;         // UTF-8, as given
    std::size_t objects = 0;  // written, or read into the domain
    const std::string* text = nullptr;  // only before a write
};
// The one observer of document reads and writes (none while empty; reset clears it).
void setFileObserver(std::function<void(const FileEvent&)> observer);

// The class and member texts of every live object, in domain order.
struct LiveObject {
    std::string className;
    std::vector<std::pair<std::string, std::string>> members;
};
std::vector<LiveObject> liveObjects();

// Number of live objects in the domain.
std::size_t objectCount();
// Every registered member text of a live object, through the writers, root class first.
std::vector<std::pair<std::string, std::string>> memberTexts(KX_ID id);
// The domain in domain order, one line per object and one per member:
//   "MIRU_Document 12 owner 0" then "  Name = text"
std::string dump();

// What host::testing::resetHost runs: destroys every object without notifications and clears the above.
// Class records, members and ownership declarations stay.
void reset();

} // namespace host::kx
