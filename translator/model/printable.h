#pragma once

#include <list>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tess {

/// A standard container that prints its elements between an opening and a closing text.
template <typename Container>
class printable : public Container {
public:
    explicit printable(std::string open = "[ ", std::string separator = " , ",
                       std::string close = " ]") {
        setOpen(std::move(open));
        setSeparator(std::move(separator));
        setClose(std::move(close));
    }

    void setOpen(std::string text) { open = std::move(text); }
    void setSeparator(std::string text) { separator = std::move(text); }
    void setClose(std::string text) { close = std::move(text); }

    void print(std::ostream& out) const {
        out << open;
        for (auto element = this->begin(); element != this->end(); ++element) {
            if (element != this->begin())
                out << separator;
            printElement(out, *element);
        }
        out << close;
    }

private:
    template <typename Element>
    static void printElement(std::ostream& out, const Element& element) {
        if constexpr (requires { element.second; }) {
            out << "( " << element.first << " : ";
            printElement(out, element.second);
            out << " )";
        } else if constexpr (requires { element->print(out); }) {
            if (element)
                element->print(out);
            else
                out << "(empty)";
        } else if constexpr (requires { element.print(out); }) {
            element.print(out);
        } else {
            out << element;
        }
    }

    std::string open;
    std::string close;
    std::string separator;
};

template <typename Key, typename Value>
using printableMap = printable<std::map<Key, Value>>;

template <typename Element>
using printableSet = printable<std::set<Element>>;

template <typename Element>
using printableList = printable<std::list<Element>>;

template <typename Pointer>
using printableVector = printable<std::vector<Pointer>>;

/// The dump of a container or a model object as a text, for use in a message.
std::string printed(const auto& object) {
    std::ostringstream out;
    object.print(out);
    return out.str();
}

} // namespace tess
