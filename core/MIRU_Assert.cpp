#include "core/MIRU_Assert.h"

#include <string>
#include <string_view>

#include "platform.h"

namespace {

std::string_view LastPathPart(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "virtual void MIRU_Document::OnSetIDPost()" -> "MIRU_Document::OnSetIDPost": the name just before the
// parameter list, with template arguments skipped when looking for the blank that starts it.
std::string_view QualifiedName(std::string_view signature) {
    std::size_t end = signature.find('(');
    if (end == std::string_view::npos) return signature;
    // "operator()" and friends: keep the first parenthesis pair in the name.
    if (end + 1 < signature.size() && signature[end + 1] == ')' && signature.substr(0, end).ends_with("operator"))
        end = signature.find('(', end + 2);
    if (end == std::string_view::npos) end = signature.size();
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = end; i-- > 0;) {
        const char c = signature[i];
        if (c == '>') ++depth;
        else if (c == '<') --depth;
        else if (c == ' ' && depth == 0) {
            begin = i + 1;
            break;
        }
    }
    return signature.substr(begin, end - begin);
}

} // namespace

namespace miru {

void ReportBug(const char* annotation, const char* file, const char* function, unsigned line) {
    const std::string message = std::string("\nAnnotation: ") + annotation +
                                "\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.";
    const std::string fileText = std::string(LastPathPart(file)) + "\nFunction: " + std::string(QualifiedName(function));
    ReportAssertion(AStrToWStr(message).c_str(), AStrToWStr(fileText).c_str(), line);
}

} // namespace miru
