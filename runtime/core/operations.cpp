/*
 * Looks up a named operation in the list and runs the first entry that matches.
 */
#include "platform/engine/operations.h"

#include <algorithm>

namespace Engine {

bool OperationList::Call(std::string_view name, const std::string& text) const {
    for (const Entry& entry : _entries) {
        if (entry.name != name) continue;
        // A plain operation takes no argument, so the text is dropped. The result tells whether
        // the name was found, not how the operation went.
        if (entry.plain) {
            entry.plain();
        } else {
            entry.withText(text);
        }
        return true;
    }
    return false;
}

bool OperationList::Has(std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.name == name; });
}

}  // namespace Engine
