// The layout of the parameter record, as data that both programs read.
//
//   little_endian.h     get_u16le / put_u16le: every word, low byte first
//   prm_image.h         the sizes of the record and its blocks
//   prm_record.h        the record a program holds: reads and stores by width
//   prm_map.h           the record map (checked to cover 0..43743 once)
//   field_row.h         the row of a field: place, encoding, reading,
//                       limits, default, value format
//   field_codec.h       a field's value as text, both ways (format, parse)
//   field_catalogue.h   every named row in one list
//   window_record.h     the 50 window records: byte names, default, keyed rows
//   options_block.h     the options block: default, keyed fields, baud
//                       codes, serial ports, IEMSI request bits, file names
//   text_fields.h       handshake data .. modem strings
//   key_table.h         the 139 key macro slots and the orders they are walked
//   automation_fields.h triggers, macro stacks, auto answer, schedules, menus
//   builtin_texts.h     the built-in tables
//   prm_banner.h        the signature byte and banner that close the record
//   logo.h              the logo picture and its packed size
//   rle.h               run-length packing
//   prm_container.h     the acceptance test of what a reader read of KES.PRM
//
// Every offset is written once, in one of these tables; the assembler
// stores and the disassembler writes by walking them. Nothing here does
// input or output or keeps state: the record is a leaf of the tree.
#pragma once

#include "record/automation_fields.h"
#include "record/builtin_texts.h"
#include "record/field_codec.h"
#include "record/field_row.h"
#include "record/key_table.h"
#include "base/little_endian.h"
#include "record/logo.h"
#include "record/options_block.h"
#include "record/prm_banner.h"
#include "record/prm_image.h"
#include "record/prm_map.h"
#include "record/prm_record.h"
#include "record/rle.h"
#include "record/text_fields.h"
#include "record/window_record.h"
