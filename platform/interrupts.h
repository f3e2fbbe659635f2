// The interrupt vectors of the stand-in: a table of handlers that the layer
// calls when their event happens, the way the processor, the BIOS and DOS
// enter the vectors on a PC.
//
//   09h keyboard        raised by the keyboard service for every key it reads
//   1Bh Ctrl-Break      raised by SIGQUIT (Ctrl-\ on a terminal)
//   23h Ctrl-C          raised by SIGINT
//   24h critical error  raised by a DOS call that meets a critical error
//
// Vectors left as the layer set them behave as on the host without hooks:
// Ctrl-C and Ctrl-Break end the program (with the terminal put back), and a
// critical error asks "Abort, Retry, Fail?" on the controlling terminal.
#pragma once

#include <cstdint>

// The registers an interrupt handler receives and may change.
struct interrupt_frame {
    std::uint16_t ax, bx, cx, dx, si, di, bp, ds, es;
};
using interrupt_handler = void (*)(interrupt_frame& registers);

inline constexpr std::uint8_t interrupt_keyboard = 0x09;
inline constexpr std::uint8_t interrupt_ctrl_break = 0x1B;
inline constexpr std::uint8_t interrupt_ctrl_c = 0x23;
inline constexpr std::uint8_t interrupt_critical_error = 0x24;

// DOS 35h: the handler now in the vector.
interrupt_handler interrupt_vector_get(std::uint8_t number);
// DOS 25h: puts a handler into the vector (nullptr puts the layer's own
// back). Hooking 23h or 1Bh starts the routing of their signals.
void interrupt_vector_set(std::uint8_t number, interrupt_handler handler);
// Enters the vector's handler as the event `number` does.
void interrupt_raise(std::uint8_t number, interrupt_frame& registers);
void interrupt_raise(std::uint8_t number);
// Puts every vector back to the layer's own handler (in-process tests).
void interrupt_vectors_reset();

// CLI / STI: holds back the asynchronous events (signals) in between.
void interrupts_disable();
void interrupts_enable();
