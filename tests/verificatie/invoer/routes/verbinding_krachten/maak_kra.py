#!/usr/bin/env python3
# Writes kolom.kra, the force exchange file of the route (a 16-byte header, records of 740 bytes):
# node 12, members column 3, right beam 7, upper column 4; per member KX KY KZ MX MY MZ [kN, kNm].
import struct

RECORDS = [  # combination, {member index: (KX, KZ, MY)}: 0 column, 1 right beam, 3 upper column
    (1, {0: (-300.0, 20.0, 40.0), 1: (0.0, 80.0, -70.0), 3: (-250.0, 20.0, -30.0)}),
    (2, {0: (-200.0, 10.0, 25.0), 1: (0.0, 50.0, -40.0), 3: (-160.0, 10.0, -15.0)}),
]

with open("kolom.kra", "wb") as f:
    f.write(struct.pack("<fiii", 2.0, 740, len(RECORDS), 1))
    f.write(bytes(740 - 16))
    for komb, krachten in RECORDS:
        kra = [0.0] * 24
        for m, (kx, kz, my) in krachten.items():
            kra[6 * m + 0], kra[6 * m + 2], kra[6 * m + 4] = kx, kz, my
        rec = struct.pack("<8h", 12, 3, 7, 0, 4, komb, 1, 0) + struct.pack("<24d", *kra)
        rec += bytes(640 - len(rec)) + struct.pack("<2h", 1, 1)
        rec += bytes(740 - len(rec))
        assert len(rec) == 740
        f.write(rec)
