/*
 * Builds fixed-column records, checks them field by field, and runs a component's remittance and
 * return in memory. MakeLine serves both directions: return files are assembled with it, and
 * IsRecord compares a written record with the line it makes. Remessa and LerRetorno convert
 * between text lines and the ANSI bytes in the component's streams.
 */
#include "support/BankRun.h"

#include <sstream>

namespace pelmo {

Text MakeLine(int length, const Fields& fields) {
    Text line = SpaceString(length);
    // Where fields overlap, the later one wins. A value that runs past the end lengthens the line.
    for (const auto& [column, value] : fields) line.replace(static_cast<std::size_t>(column - 1), value.size(), value);
    return line;
}

::testing::AssertionResult HasFields(TextView record, const Fields& fields) {
    std::ostringstream differences;
    for (const auto& [column, value] : fields) {
        const TextView found = MidText(record, column, static_cast<int>(value.size()));
        if (found == value) continue;
        differences << "\ncolumn " << column << " has \"" << ToUtf8(found) << "\", not \"" << ToUtf8(value) << '"';
    }
    return ::testing::AssertionResult(differences.str().empty()) << differences.str();
}

::testing::AssertionResult IsRecord(TextView record, const Fields& fields) {
    if (auto result = HasFields(record, fields); !result) return result;
    // The fields already match here, so a difference can only lie in a column that no field
    // covers.
    const Text expected = MakeLine(static_cast<int>(record.size()), fields);
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == expected[i]) continue;
        return ::testing::AssertionFailure()
               << "column " << i + 1 << " is not blank: \"" << ToUtf8(record.substr(i, 20)) << '"';
    }
    return ::testing::AssertionSuccess();
}

Lines BankRun::Remessa(TOrvoLayoutRemessa layout) {
    boleto.LayoutRemessa = layout;
    std::ostringstream file;
    boleto.GerarRemessaStream(42, file);
    return SplitLines(FromAnsi(file.str()));
}

void BankRun::LerRetorno(const Lines& lines) {
    std::istringstream file(ToAnsi(JoinLines(lines)));
    boleto.LerRetorno(file);
}

}  // namespace pelmo
