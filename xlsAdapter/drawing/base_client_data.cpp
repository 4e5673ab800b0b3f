/*
 * Defines the destructor where TBaseRecord, only forward-declared in the header, is complete.
 */
#include "xlsAdapter/drawing/base_client_data.h"

#include "xlsAdapter/records/base_records.h"

TBaseClientData::~TBaseClientData() = default;
