#pragma once
// Composite formatting of texts: "{0}" takes the first argument, "{1,5}"
// right-aligns the second in five places ("{1,-5}" left-aligns), "{0:D3}",
// "{0:F2}" and "{0:N0}" format numbers, "{{" and "}}" stand for single braces.
// A text that breaks these rules (a lone brace, an index beyond the
// arguments, a bad alignment) is logged and returned as written.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Keelwork::Localisation {

// One argument of a format: a text, a whole number or a real number.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(const char* value) : _value(std::string(value ? value : "")) {}

    // The argument formatted with `format` (empty: the plain form); false
    // when the format does not suit the argument.
    bool Write(std::string_view format, std::string& out) const;

private:
    std::variant<std::string, std::int64_t, float, double> _value;
};

namespace CompositeFormat {

// `format` with its items replaced; false (and `out` untouched) when
// `format` is malformed, with the reason in `error`.
bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out, std::string& error);

// `format` with its items replaced, or `format` itself (and an error log) when it is malformed.
std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace CompositeFormat
}  // namespace Keelwork::Localisation
