// libFuzzer harness for the language-file parser. The input is a language file: it goes whole
// through the section logic and line by line through the item parser. Besides the sanitizers'
// findings, the harness aborts when a parsed item breaks what the translation relies on: a
// component name holds no ".", a property name holds neither "." nor "=", and no value keeps a
// "#13#10" escape or a zero byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "localization/TLocalizator.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckItem(const TFormLocalizationItem& item) {
    Check(item.Kind <= lkTabs);
    Check(item.ComponentName.find('.') == std::string::npos);
    Check(item.PropertyName.find_first_of(".=") == std::string::npos);
    // Only a plain property item names a property.
    Check(item.Kind == lkProperty || item.PropertyName.empty());
    Check(item.Kind == lkListColumn || item.Kind == lkStatusPanel || item.Kind == lkProperty ||
          item.Index == 0);
    Check(item.Value.find("#13#10") == std::string::npos);
    Check(item.Value.find('\0') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);

    const std::vector<TFormLocalization> forms = ParseLanguageFile(contents);
    Check(forms.size() < 1000);
    for (const TFormLocalization& form : forms) {
        Check(!form.Items.empty());  // the section line itself is the first item
        for (const TFormLocalizationItem& item : form.Items) {
            CheckItem(item);
        }
    }

    std::string_view rest(contents);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        CheckItem(ParseLocalizationItem(std::string(rest.substr(0, end))));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return 0;
}
