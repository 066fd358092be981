// Test support only: the drawing tables' print jobs on a printer of the test's own.
#pragma once

#include <functional>
#include <memory>

class QPrinter;

namespace drawing_tables::testing {

// Each job asks this for its printer instead of taking the default printer; nullptr stands for "no
// default printer". An empty function brings the default printer back.
using TextPrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setTextPrinterSource(TextPrinterSource source);

} // namespace drawing_tables::testing
