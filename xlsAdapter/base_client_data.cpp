/*
 * Defines the destructor of TBaseClientData out of line.
 */
#include "xlsAdapter/base_client_data.h"

#include "xlsAdapter/base_records.h"

TBaseClientData::~TBaseClientData() = default;
