// The module's one internal-consistency check.
//
// MIRU_BUG_IF(condition, result...) : when the condition holds, the host's assertion report receives
//   message   "\nAnnotation: " + the condition's text + "\n\nOh...! Sorry! This is a BUG. Please contact us!
//             We will DEBUG it."
//   file text the source file's name + "\nFunction: " + the function's name
// and the enclosing function returns `result...` (nothing for a void function). MIRU_BUG_IF_TEXT gives the
// annotation explicitly, for the few checks whose report names something other than the condition.
// The report goes through the host's sink (ReportAssertion), which records it and lets the program go on.
#pragma once

namespace miru {
// Sends one report. `file` may be a full path: only its last component is reported. `function` is the
// compiler's full signature: only the qualified name ("MIRU_Document::OnSetIDPost") is reported.
void ReportBug(const char* annotation, const char* file, const char* function, unsigned line);
} // namespace miru

#define MIRU_BUG_IF_TEXT(condition, annotation, ...)                                                        \
    do {                                                                                                     \
        if (condition) {                                                                                     \
            ::miru::ReportBug(annotation, __FILE__, __PRETTY_FUNCTION__, __LINE__);                                    \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)

#define MIRU_BUG_IF(condition, ...) MIRU_BUG_IF_TEXT(condition, #condition, __VA_ARGS__)
