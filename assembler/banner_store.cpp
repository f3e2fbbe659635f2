#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/prm_banner.h"

// The signature byte and the banner, stored whole with the terminator: the
// last store of the parse pass, when everything else is in place.
void banner_store() { store_fixed_text(prm_banner_offset, prm_banner, prm_banner_size); }
