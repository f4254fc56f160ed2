#pragma once

namespace kibu {

// Registers the embedded DM Sans weights under the family "DMSans", with the system's colour
// emoji font behind it. Returns false when a weight could not be loaded (logged); text then
// falls back to the system's sans-serif.
bool registerFonts();

} // namespace kibu
