#!/usr/bin/env python3
"""A host of the shared library in Python: the run of examples/host.c, through ctypes.

    python3 examples/host.py [OUT_DIR]

Issues one Bradesco title and writes its CNAB 240 remittance into OUT_DIR, by default build/demo/host-py in the
checkout. It takes the library that scripts/demo (or scripts/test) builds, wherever it is started from, and exits with
0 only when every answer is "OK".

What a host in any language must get right, and ctypes does not do by itself:
- Amounts are 64-bit integers, the amount times 10,000. Without the argument types declared, ctypes would pass a
  32-bit int and the function would read garbage; and a float would lose cents, so amounts are built from Decimal.
- Answers are UTF-16, on Linux too, where ctypes' wchar_t has 32 bits: wstring_at would misread them.
- Text arguments are bytes in code page 1252, not the UTF-8 that Python gives a str by default.
- Dates are texts in the user's short date format. The Linux library stands for a Brazilian Windows: dd/mm/yyyy.
"""

import ctypes
import sys
from decimal import Decimal
from pathlib import Path

CHECKOUT = Path(__file__).resolve().parent.parent
LIBRARY = CHECKOUT / "build" / "native" / "lib" / "libPelmo.Boleto.so"

TEXT = ctypes.c_char_p
INTEGER = ctypes.c_int32
AMOUNT = ctypes.c_int64

# The parameters of each function, as PelmoBoleto.h declares them. On Windows the DLL's functions are stdcall, which
# ctypes.WinDLL calls, from a 32-bit Python.
SIGNATURES = {
    "BOL_Banco": [TEXT, TEXT, TEXT, INTEGER, INTEGER, INTEGER],
    "BOL_Cedente": [TEXT] * 22,
    "BOL_Boleto": [TEXT] * 10 + [INTEGER],
    "BOL_NovoTitulo": [TEXT] * 26 + [AMOUNT] * 5,
    "BOL_Imprimir": [],
    "BOL_GerarRemessa": [INTEGER],
    "BOL_LerRetorno": [TEXT],
    "BOL_DadosTitulo": [INTEGER],
    "BOL_LimparBoletos": [],
    "BOL_DadosUltimoTitulo": [],
}


def amount(reais):
    """R$ 150,50 is amount("150.50"), which is 1505000."""
    return int(Decimal(reais) * 10_000)


def utf16_at(address):
    """The answer, copied at once: it belongs to the library and is valid only until the next call."""
    units = ctypes.cast(address, ctypes.POINTER(ctypes.c_uint16))
    length = 0
    while units[length]:
        length += 1
    return ctypes.string_at(address, 2 * length).decode("utf-16-le")


class Library:
    """The ten functions, taking str for texts and giving their answers as str."""

    def __init__(self, path):
        if not path.exists():
            sys.exit(f"{path} is missing: run scripts/demo first.")
        self._library = ctypes.CDLL(str(path))
        for name, parameters in SIGNATURES.items():
            function = getattr(self._library, name)
            function.argtypes = parameters
            function.restype = ctypes.c_void_p

    def __getattr__(self, name):
        function = getattr(self._library, "BOL_" + name)

        def call(*arguments):
            converted = [a.encode("cp1252") if isinstance(a, str) else a for a in arguments]
            return utf16_at(function(*converted))

        return call


def check(answer):
    """An answer that is neither "OK" nor starts with "OK|" is an error message."""
    if answer != "OK" and not answer.startswith("OK|"):
        sys.exit(answer)
    return answer


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: host.py [OUT_DIR]")
    out_dir = Path(sys.argv[1]).resolve() if len(sys.argv) == 2 else CHECKOUT / "build" / "demo" / "host-py"
    bol = Library(LIBRARY)

    check(bol.Banco("cobBradesco", "", "", 0, 0, 0))
    check(bol.Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "São Paulo", "11.222.333/0001-81", "4567890",
                      "", "", "12345", "6", "4567890", "Rua Direita", "", "Padaria Três Irmãos Ltda", "100",
                      "tbCliEmite", "", "tctRegistrada", "pJuridica", "SP"))
    check(bol.Boleto("", "", str(out_dir), "", "True", "CNAB240", "False", "remessa.rem", "", "", 1))
    check(bol.NovoTitulo("01/03/2027", "15/03/2027", "NF-1001", "DM", "atNao", "01/03/2027",  # the document
                         "09", "42",                                                          # wallet, number
                         "José da Conceição", "529.982.247-25",                               # the payer
                         "Avenida Paulista", "1000", "Bela Vista", "São Paulo", "SP", "01310-100",
                         "Pagável em qualquer banco",
                         "16/03/2027", "30/12/1899", "", "30/12/1899",  # interest from; no discount; no protest
                         "Pedido 1001", "", "", "", "pFisica",
                         amount("150.50"), amount("0.05"), 0, 0, amount("2")))  # R$ 0,05 a day; 2 % fine

    print(check(bol.DadosUltimoTitulo()))
    check(bol.GerarRemessa(1))
    print(f"Remessa: {out_dir / 'remessa.rem'}")


if __name__ == "__main__":
    main()
