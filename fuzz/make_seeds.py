# Writes the seeds of the BMP fuzz target (fuzz/seeds/bmp): one small file of each kind the reader knows.
import struct, os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'seeds', 'bmp')
def bmp(w, h, bits, comp=0, palette=(), pixels=b'', masks=(), info=40):
    pal = b''.join(struct.pack('<I', c) for c in palette)
    m = b''.join(struct.pack('<I', x) for x in masks)
    off = 14 + info + len(m) + len(pal)
    hdr = struct.pack('<iiHHIIiiII', w, h, 1, bits, comp, len(pixels), 3780, 3780, len(palette), 0)
    if info > 40: hdr += b'\0' * (info - 40)
    return b'BM' + struct.pack('<IHHI', off + len(pixels), 0, 0, off) + struct.pack('<I', info) + hdr + m + pal + pixels
def rows(w, h, bits, f):
    stride = ((w * bits + 31) // 32) * 4
    data = b''
    for y in range(h):
        row = f(y)
        data += row + b'\0' * (stride - len(row))
    return data
seeds = {
 'mono.bmp': bmp(9, 3, 1, palette=(0, 0xFFFFFF), pixels=rows(9, 3, 1, lambda y: bytes([0xA5 ^ y, 0x80]))),
 'vga4.bmp': bmp(5, 2, 4, palette=tuple(range(0, 16 * 0x111111, 0x111111)), pixels=rows(5, 2, 4, lambda y: bytes([0x12, 0x34, 0x50]))),
 'pal8.bmp': bmp(3, 3, 8, palette=(0xFF0000, 0x00FF00, 0x0000FF), pixels=rows(3, 3, 8, lambda y: bytes([y, 1, 2]))),
 'rle8.bmp': bmp(4, 2, 8, 1, palette=(0, 0xFF0000, 0xFF00, 0xFF), pixels=bytes([4, 1, 0, 0, 0, 3, 2, 1, 2, 0, 1, 3, 0, 1])),
 'rle4.bmp': bmp(6, 2, 4, 2, palette=(0, 0xFF0000, 0xFF00, 0xFF), pixels=bytes([0, 2, 2, 0, 3, 0x23, 0, 0, 0, 3, 0x12, 0x30, 0, 1])),
 'rgb555.bmp': bmp(3, 2, 16, pixels=rows(3, 2, 16, lambda y: struct.pack('<HHH', 0x7C00, 0x03E0 >> y, 0x001F))),
 'rgb565.bmp': bmp(3, 1, 16, 3, masks=(0xF800, 0x07E0, 0x1F), pixels=rows(3, 1, 16, lambda y: struct.pack('<HHH', 0xF800, 0x07E0, 0x1F))),
 'rgb24.bmp': bmp(3, -2, 24, pixels=rows(3, 2, 24, lambda y: bytes([0, 0, 255, 0, 255, 0, 255, 0, y]))),
 'rgb32.bmp': bmp(2, 2, 32, pixels=rows(2, 2, 32, lambda y: bytes([1, 2, 3, 0, 4, 5, 6, 0]))),
 'v5.bmp': bmp(2, 1, 32, 3, masks=(), pixels=rows(2, 1, 32, lambda y: bytes([1, 2, 3, 0, 4, 5, 6, 0])), info=124),
 'core.bmp': b'BM' + struct.pack('<IHHI', 32, 0, 0, 32) + struct.pack('<IHHHH', 12, 2, 1, 1, 1) + bytes([0, 0, 255, 255, 0, 0]) + bytes([0x40, 0, 0, 0]),
}
# The v5 header holds its masks inside the header.
v5 = bytearray(seeds['v5.bmp']); struct.pack_into('<III', v5, 14 + 40, 0xFF0000, 0xFF00, 0xFF); seeds['v5.bmp'] = bytes(v5)
for name, data in seeds.items():
    open(os.path.join(out, name), 'wb').write(data)
print(len(seeds))
