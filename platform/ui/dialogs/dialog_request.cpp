/*
 * Cuts filter texts into name and pattern pairs and passes dialog requests on to the backend.
 */
#include "platform/ui/dialogs/dialog_request.h"

#include "platform/backend/backend.h"

std::vector<TFileFilter> ParseFileFilter(const String& filter) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = filter.find(u'|', start);
    parts.push_back(filter.substr(start, bar == String::npos ? String::npos : bar - start));
    if (bar == String::npos) break;
    start = bar + 1;
  }
  std::vector<TFileFilter> filters;
  // Stepping by pairs drops an odd last part: "A|*.a|B" gives three parts but one filter.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
  return filters;
}

TCommonDialogAnswer RunCommonDialog(const TCommonDialogRequest& request) { return Backend().ShowCommonDialog(request); }
