# Writes the seeds of the BMP and PNG fuzz targets (fuzz/seeds/bmp, fuzz/seeds/png): one small
# file of each kind the readers know, and headers that declare more than their data can hold.
import struct, os, zlib
here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'seeds', 'bmp')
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
# Run-length data with every escape: deltas, literal runs of odd length, an early end of the
# picture, runs past the end of a row; and headers that declare far more than the data draws.
seeds.update({
 'rle8-escapes.bmp': bmp(8, 4, 8, 1, palette=(0, 0xFF, 0xFF00, 0xFF0000), pixels=bytes([3, 1, 0, 2, 2, 1, 0, 5, 1, 2, 3, 2, 1, 0, 0, 0, 12, 3, 0, 0, 2, 2, 0, 1])),
 'rle4-odd.bmp': bmp(7, 3, 4, 2, palette=(0, 0xFF, 0xFF00, 0xFF0000), pixels=bytes([0, 5, 0x12, 0x31, 0x20, 0, 0, 0, 7, 0x21, 0, 2, 1, 1, 0, 1])),
 'rle8-early-end.bmp': bmp(16, 16, 8, 1, palette=(0, 0xFFFFFF), pixels=bytes([16, 1, 0, 1])),
 'rle8-declares-8192.bmp': bmp(8192, 8192, 8, 1, palette=(0, 0xFFFFFF), pixels=bytes([255, 1, 0, 1])),
 'rle4-declares-16384.bmp': bmp(16384, 16384, 4, 2, palette=(0, 0xFFFFFF), pixels=bytes([255, 0x11, 0, 1])),
})
# The v5 header holds its masks inside the header.
v5 = bytearray(seeds['v5.bmp']); struct.pack_into('<III', v5, 14 + 40, 0xFF0000, 0xFF00, 0xFF); seeds['v5.bmp'] = bytes(v5)
for name, data in seeds.items():
    open(os.path.join(out, name), 'wb').write(data)

def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def png(w, h, depth, colour, rows, interlace=0, extra=b''):
    header = struct.pack('>IIBBBBB', w, h, depth, colour, 0, 0, interlace)
    image = zlib.compress(b''.join(b'\0' + r for r in rows))
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + extra + chunk(b'IDAT', image) + chunk(b'IEND', b'')
def adam7(w, h, pixel):  # 8-bit grey rows of the seven passes, each row with its filter byte
    rows = []
    for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
        for y in range(y0, h, dy):
            row = bytes(pixel(x, y) for x in range(x0, w, dx))
            if row: rows.append(b'\0' + row)
    return b''.join(rows)
def png_interlaced(w, h, pixel):
    header = struct.pack('>IIBBBBB', w, h, 8, 0, 0, 0, 1)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(adam7(w, h, pixel))) + chunk(b'IEND', b'')
pngs = {
 'gray1.png': png(9, 2, 1, 0, [bytes([0xA5, 0x80]), bytes([0x5A, 0x00])]),
 'gray8.png': png(3, 2, 8, 0, [bytes([0, 128, 255]), bytes([255, 128, 0])]),
 'gray16.png': png(2, 1, 16, 0, [bytes([0, 1, 255, 254])]),
 'rgb8.png': png(2, 2, 8, 2, [bytes([255, 0, 0, 0, 255, 0]), bytes([0, 0, 255, 9, 9, 9])]),
 'rgba8.png': png(2, 1, 8, 6, [bytes([255, 0, 0, 128, 0, 255, 0, 0])]),
 'gray-alpha.png': png(2, 1, 8, 4, [bytes([200, 255, 100, 0])]),
 'palette.png': png(4, 1, 2, 3, [bytes([0b00011011])], extra=chunk(b'PLTE', bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9]))),
 'interlaced.png': png_interlaced(9, 9, lambda x, y: (9 * y + x) * 3 % 256),
 'gamma.png': png(2, 1, 8, 2, [bytes([10, 20, 30, 40, 50, 60])], extra=chunk(b'gAMA', struct.pack('>I', 100000))),
 # Headers only: sizes beyond the bounds, and a size the data cannot produce.
 'declares-32768.png': png(32768, 32768, 8, 2, [b'']),
 'declares-16385x1.png': png(16385, 1, 8, 2, [b'']),
 'declares-16384.png': png(16384, 16384, 8, 2, [b'']),
}
png_out = os.path.join(here, 'seeds', 'png')
os.makedirs(png_out, exist_ok=True)
for name, data in pngs.items():
    open(os.path.join(png_out, name), 'wb').write(data)
print(len(seeds), len(pngs))
