// The files miru-host writes into its output folder after a session.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace miru::app {

// Creates the folder (and its parents) and returns its absolute, normalised path; none with a message
// when it cannot be made.
std::optional<std::filesystem::path> makeOutputFolder(const std::string& folder, std::string& error);

// Writes the whole content to a temporary name beside the path and renames it over the path, so that a
// failure leaves the old file whole; false with a message when it cannot.
bool writeWhole(const std::filesystem::path& path, const std::string& content, std::string& error);
// The same with the content written into the file's stream as it is made, so that a large content is
// never held whole.
bool writeWhole(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write,
                std::string& error);

// Writes views/*.svg, the pictures of the host's 3D views as they stand now (the svg pictures written
// before are removed first).
bool writeViews(const std::filesystem::path& folder, std::string& error);

// Empties dialogs/ (its png pictures) and has the host picture every dialog into it as it closes.
bool startDialogPictures(const std::filesystem::path& folder, std::string& error);
// Stops the dialog pictures; gives those that could not be written as one message, empty when all were.
std::string stopDialogPictures();

// Writes views/model.svg and views/model.png, the pictures of the host model as it stands now.
bool writeModelPictures(const std::filesystem::path& folder, std::string& error);

// Writes model.json, combinations.json, transcript.txt, when `views` is set the views, and then the model
// pictures. Each file is written to a temporary name and renamed, so a failure leaves the old file whole.
bool writeOutputs(const std::filesystem::path& folder, bool views, std::string& error);

} // namespace miru::app
