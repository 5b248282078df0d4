#!/usr/bin/env python3
"""Writes the seed corpora of the format_number, find_alfa, linked_fields and
read_dms targets (corpus/<target>/), from the boundary values of the display
rule, the solver and the angle form. Run it again only to change the seeds;
the output is committed."""
import struct
from fractions import Fraction
from pathlib import Path

here = Path(__file__).resolve().parent


def extended(sign, exponent, significand):
    """10 bytes of an x87 extended value as it lies in memory."""
    return struct.pack('<QH', significand, (sign << 15) | exponent)


def nearest_extended(x):
    """The extended value nearest to the rational x (ties to even)."""
    x = Fraction(x)
    sign = 1 if x < 0 else 0
    x = abs(x)
    if x == 0:
        return extended(sign, 0, 0)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    m = x / Fraction(2) ** (e - 63)
    q, r = divmod(m.numerator, m.denominator)
    if 2 * r > m.denominator or (2 * r == m.denominator and q & 1):
        q += 1
    if q == 1 << 64:
        q >>= 1
        e += 1
    return extended(sign, e + 16383, q)


def sep(d, t):
    return struct.pack('<II', d, t)


DOT = sep(ord('.'), ord(','))
RU = sep(ord(','), 0x202F)
values = [
    '0', '-0.001', '-0.0049', '0.004', '0.005', '0.015', '0.125', '1.005', '-0.005', '-1.5',
    '999.995', '1234.5678', '57294.2078', '572956.2', '999999.5', '1000000', '5729576.3',
    '12345678901', '1.6e19', '-36893488147419103232', '1e100', '0.0049999999999', '0.00999',
    '9999.995', '99999.95', '999994.5', '1e-14', '1e49', '1e4931', '3.3621e-4932',
]
patterns = [nearest_extended(Fraction(v)) for v in values]
patterns += [nearest_extended(Fraction(float(v))) for v in ['0.015', '1.005']]
patterns += [
    extended(0, 0, 1),                      # smallest denormal
    extended(0, 0, 0x8000000000000000),     # pseudo-denormal
    extended(0, 0x3FFF, 0x4000000000000000),  # unnormal
    extended(0, 0x7FFF, 0x8000000000000000),  # infinity
    extended(1, 0x7FFF, 0x8000000000000000),  # minus infinity
    extended(0, 0x7FFF, 0xC000000000000000),  # quiet NaN
    extended(0, 0x7FFF, 0x0000000000000000),  # pseudo-infinity
    extended(0, 0x7FFF, 0x4000000000000001),  # pseudo-NaN
    extended(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF),  # the largest finite value
]
out = here / 'corpus' / 'format_number'
for i, p in enumerate(patterns):
    (out / f'seed{i:02d}').write_bytes(p + (DOT if i % 2 == 0 else RU))
(out / 'seed_nosep').write_bytes(nearest_extended(Fraction('1234.5678')) + sep(0, 0))
(out / 'seed_astral').write_bytes(nearest_extended(Fraction('-1234567.5')) + sep(0x1F600, 0xA0))

eps = struct.pack('<d', 1e-6)
xs = [0.0, -0.0, 5e-324, 1e-300, 1e-7, 1e-5, 0.001, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0, 3.0, 3.47323, 4.0,
      4.000000000000001, -1e-300, float('nan'), float('inf')]
out = here / 'corpus' / 'find_alfa'
for i, x in enumerate(xs):
    (out / f'seed{i:02d}').write_bytes(struct.pack('<d', x) + (eps if i % 3 else b''))
(out / 'seed_eps0').write_bytes(struct.pack('<dd', 0.3, 0.0))
(out / 'seed_epsnan').write_bytes(struct.pack('<dd', 0.3, float('nan')))

# linked_fields: FuzzedDataProvider takes integers from the end of the input
# and strings from its front, so a script of edits is laid out backwards.
KEYS = '0123456789' * 4 + '..eE+- ,'


def script(*steps):
    back, front = [], b''
    for field, kind, arg in steps:
        if kind == 'type':
            for ch in arg:
                back += [0 + field, KEYS.index(ch)]
        elif kind == 'backspace':
            back += [4 + field, arg]
        elif kind == 'paste':
            back += [6 + field]
            front += arg.encode('utf-8').replace(b'\\', b'\\\\') + b'\\x'  # '\' then a byte ends it
    return front + bytes(reversed(back))


ALFA, INV = 0, 1
scripts = {
    'alfa_20': script((ALFA, 'type', '20')),
    'alfa_79_49': script((ALFA, 'type', '79.49')),
    'alfa_90': script((ALFA, 'type', '90')),
    'alfa_89_99': script((ALFA, 'type', '89.99')),
    'inv_1': script((INV, 'type', '1')),
    'inv_0_004': script((INV, 'type', '0.004')),
    'inv_1e5000': script((INV, 'type', '1e5000')),
    'both': script((ALFA, 'type', '45'), (INV, 'type', '2'), (ALFA, 'backspace', 1), (INV, 'type', '-0')),
    'paste': script((INV, 'paste', '1e5120'), (ALFA, 'paste', '12,5'), (ALFA, 'paste', '\u00a05')),
}
out = here / 'corpus' / 'linked_fields'
for name, data in scripts.items():
    (out / name).write_bytes(data)

# read_dms: the degrees-minutes-seconds form with every sign and its ASCII
# stand-in, each part's sign left out, the boundaries of minutes and
# seconds, the texts that must fail, and degrees past the largest extended.
dms = {
    'degrees': '20°',
    'minutes': '20°30′',
    'minutes_ascii': "20°30'",
    'minutes_unsigned': '20°30',
    'seconds': '20°30′15″',
    'seconds_ascii': '20°30\'15"',
    'seconds_unsigned': '20°30′15',
    'seconds_decimals': '20°30′15.5″',
    'seconds_point': '20°30′15.',
    'seconds_alone': '20°15.25″',
    'zero_blanks': '   0°00′00″',
    'largest_parts': '89°59′59.999999999999999999999″',
    'minutes_60': '20°60′',
    'seconds_60': '20°30′60″',
    'minus': '20°-5′',
    'comma': '20°30′15,5″',
    'no_degrees': '°30′',
    'blank_between': '20 30',
    'trailing_blank': '20°30′ ',
    'tie_2_64': '18446744073709551617°',
    'huge': '1' + '0' * 4932 + '°00′00.5″',
    'past_largest': '2' + '0' * 4932 + '°',
    'denormal': '0°00′00.' + '0' * 4946 + '1″',
}
out = here / 'corpus' / 'read_dms'
out.mkdir(exist_ok=True)
for name, text in dms.items():
    (out / name).write_bytes(text.encode('utf-8'))
